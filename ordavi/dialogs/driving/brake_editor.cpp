#include "dialogs/driving/brake_editor.h"

#include "app/context.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/driving_numbers.h"
#include "dialogs/driving/list_procedures.h"
#include "formats/file_problem.h"
#include "platform/file_name.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "texts/file_problem_text.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPattern = QStringLiteral("*.bcr");

struct RowRule
{
    int cv;
    int rowText;    // the message text that names the row
    int resetZero;  // the box's value after a 0
    int resetAbove; // the box's value after a number above 255; 0: such numbers stay
    const char* description;
};

const std::array<RowRule, 4>& rules()
{
    static const std::array<RowRule, 4> table{{
        {48, 127, 4, 4, "Bremswert wenn vom vorrausfahrenden Fahrzeug FAHRT empfangen wurde"},
        {52, 131, 142, 0, "Unterhalb dieser Fahrstufe wird schneller beschleunigt, oberhalb langsamer"},
        {53, 129, 100, 100,
         "Zeit in 5ms die zwischen jedem Hochschalten der Fahrstufe liegt, wenn die Fahrstufe unterhalb von "
         "CV 52 "
         "liegt"},
        {54, 130, 100, 200,
         "Zeit in 5ms die zwischen jedem Hochschalten der Fahrstufe liegt, wenn die Fahrstufe oberhalb von "
         "CV 52 "
         "liegt"},
    }};
    return table;
}

// The order in which the window fills its boxes: Text1, Text2, Text3, Text4.
constexpr std::array<int, 4> kFillOrder{Cv48, Cv53, Cv54, Cv52};

// The lists that ship with the program are loaded through their own menu items only.
bool presetListName(const QString& name)
{
    for (const char* preset : {"Werk.bcr", "CI_46.bcr", "CI_46_12.bcr", "CI_46_24.bcr", "CI_26.bcr",
                               "CI_26_12.bcr", "CI_26_24.bcr"})
        if (name == QLatin1String(preset))
            return true;
    return false;
}

QString brakeFolder()
{
    return programSubfolder(QStringLiteral("ABS_listen"));
}

QString fileCaption(const QString& path)
{
    // Nothing sets a title addition of its own: the caption names the file alone.
    return QStringLiteral(" [ ") + fileNameOf(path) + QStringLiteral(" ]");
}

// The value of a brake-list line: after the first ";" up to the next ";" from its fourth
// character on, or to the end of the line.
QString lineValue(const QString& line, qsizetype firstSemicolon)
{
    const qsizetype next = line.indexOf(QLatin1Char(';'), std::max<qsizetype>(3, firstSemicolon + 1));
    return next < 0 ? line.mid(firstSemicolon + 1) : line.mid(firstSemicolon + 1, next - firstSemicolon - 1);
}

int rowOfLine(const QString& line)
{
    const QString cv = line.left(2);
    for (int row = 0; row < 4; ++row) {
        if (cv == QString::number(rules()[row].cv))
            return row;
    }
    return -1;
}

} // namespace

int brakeCv(int row)
{
    return rules()[row].cv;
}

QString brakeDescription(int row)
{
    return QString::fromUtf8(rules()[row].description);
}

BrakeEditor::BrakeEditor(Context& ctx) : ctx_(ctx), caption_(captionText(ctx, 52)) {}

void BrakeEditor::tell(const QString& text)
{
    ctx_.texts.meldung = text;
    ctx_.ui.message(text);
}

std::optional<BrakeEditor::Replacement> BrakeEditor::place(int row, const QString& text)
{
    if (texts_[row] == text)
        return std::nullopt;
    texts_[row] = text;
    const std::optional<double> value = userNumber(text);
    if (!value)
        return std::nullopt;
    const RowRule& rule = rules()[row];
    Replacement replaced{126, text, rule.resetZero};
    if (*value != 0) {
        if (rule.resetAbove == 0 || *value <= 255)
            return std::nullopt;
        replaced = {128, text, rule.resetAbove};
    }
    // The reset values pass the check.
    texts_[row] = QString::number(replaced.reset);
    return replaced;
}

void BrakeEditor::setText(int row, const QString& text)
{
    if (const auto replaced = place(row, text))
        tell(messageText(ctx_, replaced->reason) + kCrLf + kCrLf + messageText(ctx_, rules()[row].rowText));
}

void BrakeEditor::fill(const QList<std::pair<int, QString>>& texts)
{
    std::array<std::optional<Replacement>, 4> replaced{};
    // Only the last text for a row stands in its box.
    for (const auto& [row, text] : texts)
        replaced[row] = place(row, text);
    QStringList parts{messageText(ctx_, 808)};
    for (int row = 0; row < 4; ++row) {
        if (const auto& r = replaced[row])
            parts << messageText(ctx_, rules()[row].rowText) + kCrLf + messageText(ctx_, r->reason) +
                         QLatin1Char(' ') + r->refused + QStringLiteral(" → ") + QString::number(r->reset);
    }
    if (parts.size() > 1)
        tell(parts.join(kCrLf + kCrLf));
}

void BrakeEditor::setCurrentValues()
{
    QList<std::pair<int, QString>> texts;
    for (const int row : kFillOrder)
        texts.append({row, ctx_.editor.cv_tabelle(rules()[row].cv, 2)});
    fill(texts);
}

void BrakeEditor::setPreset(BrakePreset preset)
{
    // CV48, CV52, CV53, CV54.
    const std::array<int, 4> values = preset == BrakePreset::Werk ? std::array<int, 4>{48, 142, 100, 200}
                                                                  : std::array<int, 4>{67, 142, 50, 100};
    for (const int row : kFillOrder)
        setText(row, QString::number(values[row]));
}

void BrakeEditor::showHelp(int label)
{
    struct Help
    {
        std::array<int, 4> texts; // 0 ends the list
        int ending;               // joined to the last line; 0 for none
    };
    static const std::array<Help, 4> helps{{
        {{114, 115, 116, 117}, 908},
        {{118, 119, 116, 120}, 0},
        {{121, 122, 116, 120}, 909},
        {{123, 124, 125, 0}, 0},
    }};
    QStringList lines;
    for (const int n : helps[label].texts) {
        if (n != 0)
            lines << messageText(ctx_, n);
    }
    const int ending = helps[label].ending;
    tell(lines.join(kCrLf) + (ending != 0 ? messageText(ctx_, ending) : QString()));
}

void BrakeEditor::load(BrakeFile file)
{
    const char* name = file == BrakeFile::CI26   ? "CI_26.bcr"
                       : file == BrakeFile::CI46 ? "CI_46.bcr"
                                                 : "Werk.bcr";
    loadPath(findFileNoCase(brakeFolder(), QString::fromLatin1(name)));
}

void BrakeEditor::loadOwnFile()
{
    const QString path = ctx_.ui.openFileName({}, kPattern, brakeFolder());
    if (path.isEmpty() || presetListName(fileNameOf(path))) {
        showMessageNumber(ctx_, 245);
        return;
    }
    loadPath(path);
}

void BrakeEditor::loadPath(const QString& path)
{
    const FileRead<QStringList> lines = readFileLines(path);
    if (!lines) {
        tell(fileProblemMessage(ctx_, lines.problem()));
        return;
    }
    QList<std::pair<int, QString>> texts;
    for (const QString& line : *lines) {
        const int row = rowOfLine(line);
        const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
        if (row >= 0 && semicolon >= 0)
            texts.append({row, lineValue(line, semicolon)});
    }
    // A file of another kind (a speed-step list, say) would change nothing without a word: it is
    // told, and the caption does not name it.
    if (texts.isEmpty()) {
        tell(messageText(ctx_, 1) + QLatin1Char(' ') + path + QLatin1Char(' ') + messageText(ctx_, 943));
        return;
    }
    caption_ = fileCaption(path);
    fill(texts);
}

void BrakeEditor::saveAs()
{
    if (ctx_.editor.cv_tabelle(1, 1).isEmpty()) {
        tell(messageText(ctx_, 77) + kCrLf + kCrLf + messageText(ctx_, 78));
        return;
    }
    // A saved list holds what OK would write, so that every reader of brake lists takes it: a box
    // that OK refuses is refused here with the same message.
    const auto values = valuesToWrite();
    if (!values)
        return;
    const QString chosen = ctx_.ui.saveFileName({}, kPattern, brakeFolder());
    if (chosen.isEmpty()) {
        showMessageNumber(ctx_, 245);
        return;
    }
    // A bare name gets the list's ending, or the load dialog, which lists "*.bcr", would not find it.
    const QString path = withEnding(chosen, QStringLiteral(".bcr"));
    caption_ = fileCaption(path);
    if (QFileInfo::exists(path)) {
        ctx_.texts.meldung = messageText(ctx_, 1) + QLatin1Char(' ') + fileNameOf(path) + QLatin1Char(' ') +
                             messageText(ctx_, 112) + kCrLf + kCrLf + messageText(ctx_, 113);
        ctx_.texts.antwort = ctx_.ui.message(ctx_.texts.meldung, Buttons::YesNo, Icon::None, Answer::No);
        if (ctx_.texts.antwort != Answer::Yes)
            return;
    }
    QStringList lines{QStringLiteral("CV-Nummer;CV-Wert;CV-Text;")};
    for (int row = 0; row < 4; ++row)
        lines << QString::number(brakeCv(row)) + QLatin1Char(';') + QString::number((*values)[row]) +
                     QLatin1Char(';') + brakeDescription(row);
    lines << QStringLiteral("Ende CV");
    SystemError error;
    if (!writeTextLines(path, lines, &error))
        tell(fileNotWrittenText(ctx_, path) + kCrLf + systemErrorText(ctx_, error));
}

std::optional<std::array<int, 4>> BrakeEditor::valuesToWrite()
{
    std::array<int, 4> values{};
    for (int row = 0; row < 4; ++row) {
        const std::optional<double> number = userNumber(texts_[row]);
        // CV52 drops the fraction, the others take the nearest whole number.
        const int value = !number       ? 0
                          : row == Cv52 ? int(std::trunc(std::clamp(*number, -1.0, 256.0)))
                                        : roundHalfEven(*number);
        if (!number || value < 1 || value > 255) {
            const int reason = number && value == 0 ? 126 : 128;
            tell(messageText(ctx_, reason) + kCrLf + kCrLf + messageText(ctx_, rules()[row].rowText));
            return std::nullopt;
        }
        values[row] = value;
    }
    return values;
}
