/*
 * Holds and checks the texts of the preset dialog's two boxes. load fills them from the code's
 * preset file. A commit checks a box only if it was typed into, and on a refusal puts the preset's
 * value back. valuesToWrite checks both boxes together for OK. The values put back are the file's
 * values, rounded half-even, so a file value that is no number leaves 0 as that box's preset.
 */
#include "dialogs/driving/preset_steps.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/driving_numbers.h"
#include "formats/file_problem.h"
#include "platform/program_folder.h"
#include "platform/ui.h"

#include <QFileInfo>
#include <QStringList>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool knownCode(int code)
{
    return code >= 1 && code <= 5;
}

// The value field of a preset line: the text between its first and second ";".
QString valueField(const QString& line)
{
    return line.section(QLatin1Char(';'), 1, 1);
}

} // namespace

QString presetFileName(int code)
{
    static const char* const names[] = {"FS_CI26_12_CV2_CV5.fcr", "FS_CI26_24_CV2_CV5.fcr",
                                        "FS_CI46_12_CV2_CV5.fcr", "FS_CI46_24_CV2_CV5.fcr",
                                        "FS_Werk_CV2_CV5.fcr"};
    // Code n takes names[n - 1]; any other code gives an empty name.
    return knownCode(code) ? QString::fromLatin1(names[code - 1]) : QString();
}

int presetTopCv(int code)
{
    return code == 3 || code == 4 ? 28 : 5;
}

PresetStepsEditor::PresetStepsEditor(Context& ctx, int code) : ctx_(ctx), code_(code) {}

void PresetStepsEditor::tell(int message)
{
    showMessageNumber(ctx_, message);
}

void PresetStepsEditor::load()
{
    caption_ = captionText(ctx_, 476);
    if (knownCode(code_)) {
        // The drive's own caption is text 480 + code, so code 4 appends text 484.
        caption_ += QLatin1Char(' ') + captionText(ctx_, 480 + code_);
        readPresetFile(step1_, step28_);
        // Half-even rounding turns a file value of 3.5 into 4 and 4.5 into 4. A value that is no
        // number leaves the preset as it was.
        if (const auto value = userNumber(step1_))
            vorgabe_fs1_ = roundHalfEven(*value);
        if (const auto value = userNumber(step28_))
            vorgabe_fs28_ = roundHalfEven(*value);
    }
    // The values of the file are shown as read, unchecked.
    edited1_ = false;
    edited28_ = false;
}

void PresetStepsEditor::readPresetFile(QString& first, QString& second)
{
    const QString name = presetFileName(code_);
    const QString path = findFileNoCase(programSubfolder(QStringLiteral("FS_listen")), name);
    const FileRead<QStringList> lines = readFileLines(path);
    // A missing or unreadable file shows message 1, the name and message 2, also kept in
    // texts.meldung. Both texts are left as they were, which is empty on a first load.
    if (!QFileInfo(path).isFile() || !lines) {
        ctx_.texts.meldung = messageText(ctx_, 1) + QLatin1Char(' ') + name + QLatin1Char(' ') +
                             messageText(ctx_, 2) + kCrLf + kCrLf;
        ctx_.ui.message(ctx_.texts.meldung);
        return;
    }
    first = valueField(lines->value(1));
    second = valueField(lines->value(2));
}

void PresetStepsEditor::changeStep1(const QString& text)
{
    step1_ = text;
    edited1_ = true;
}

void PresetStepsEditor::changeStep28(const QString& text)
{
    step28_ = text;
    edited28_ = true;
}

bool PresetStepsEditor::commitStep1()
{
    return commit(step1_, edited1_, vorgabe_fs1_, &PresetStepsEditor::refusalOfStep1);
}

bool PresetStepsEditor::commitStep28()
{
    return commit(step28_, edited28_, vorgabe_fs28_, &PresetStepsEditor::refusalOfStep28);
}

bool PresetStepsEditor::commit(QString& step, bool& edited, int preset,
                               int (PresetStepsEditor::*refusalOf)() const)
{
    // Cleared first: the box that loses the focus to the message commits again, unedited.
    if (!edited)
        return true;
    edited = false;
    // Example: with step 28 at 68, step 1 typed as 41 gives 134, because 68 - 28 = 40 < 41. The
    // preset's 10 is then put back and passes, so only one message shows.
    const int refusal = (this->*refusalOf)();
    if (refusal == 0)
        return true;
    tell(refusal);
    // The value put back is checked like any other, unless the box holds that text already.
    const QString putBack = QString::number(preset);
    if (putBack != step) {
        step = putBack;
        if (const int again = (this->*refusalOf)())
            tell(again);
    }
    return false;
}

int PresetStepsEditor::refusalOfStep1() const
{
    const auto first = userNumber(step1_);
    if (!first)
        return 0;
    const auto top = userNumber(step28_);
    // Whole parts decide, so 2.9 counts as 2 and is refused.
    if (wholePart(*first) < 3)
        return 133;
    if (top && wholePart(*top) - 28 < wholePart(*first))
        return 134;
    return 0;
}

int PresetStepsEditor::refusalOfStep28() const
{
    const auto top = userNumber(step28_);
    if (!top)
        return 0;
    const auto first = userNumber(step1_);
    // Example: with step 1 at 40, step 28 typed as 67 gives 136, because 40 + 28 = 68 > 67; 68
    // itself passes.
    if (wholePart(*top) > 168)
        return 135;
    if (first && wholePart(*first) + 28 > wholePart(*top))
        return 136;
    return 0;
}

std::optional<std::pair<int, int>> PresetStepsEditor::valuesToWrite()
{
    const auto first = userNumber(step1_);
    const auto top = userNumber(step28_);
    const int start = first ? roundHalfEven(*first) : 0;
    const int end = top ? roundHalfEven(*top) : 0;
    int refusal = 0;
    // Both the rounded value and the whole part must pass. 3.5 passes as 4 with whole part 3,
    // while 168.6 is refused because it rounds to 169. A gap that is too small gives 136 whichever
    // box is at fault, and only the first failing check is told.
    if (!first)
        refusal = 944;
    else if (start < 3 || wholePart(*first) < 3)
        refusal = 133;
    else if (!top)
        refusal = 945;
    else if (end > 168 || wholePart(*top) > 168)
        refusal = 135;
    else if (end - start < 28 || wholePart(*top) - wholePart(*first) < 28)
        refusal = 136;
    if (refusal != 0) {
        tell(refusal);
        return std::nullopt;
    }
    return std::pair{start, end};
}
