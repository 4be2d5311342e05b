#include "tests/support/language_check.h"

#include "app/texts_by_number.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

struct Table
{
    const char* suffix; // of the file name
    const char* name;   // in the findings
    bool message;       // messages run to the end of the line; captions and menus end at a tab
};
constexpr Table kTables[] = {
    {"_var.txt", "var", true}, {"_cap.txt", "cap", false}, {"_mnu.txt", "mnu", false}};

// Texts that head several columns stand apart by runs of blanks; a window may show each part on a
// control of its own.
QStringList columnParts(const QString& text)
{
    static const QRegularExpression gap(QStringLiteral(" {2,}"));
    const QStringList parts = text.split(gap, Qt::SkipEmptyParts);
    return parts.size() > 1 ? parts : QStringList();
}

// Entry n of a table as the program takes it out, without the accelerator marks.
QStringList entries(const QString& folder, const QString& prefix, const Table& table)
{
    const QStringList lines =
        readTextLines(findFileNoCase(folder, prefix + QLatin1String(table.suffix))).value_or(QStringList());
    QStringList texts;
    for (const QString& line : lines)
        texts << (table.message ? messageOfEntry(line) : captionOfEntry(line))
                     .remove(QLatin1Char('&'))
                     .trimmed();
    return texts;
}

void longestFirst(QStringList& texts)
{
    texts.removeDuplicates();
    texts.removeAll(QString());
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

bool wordCharacter(const QString& text, qsizetype at)
{
    return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
}

// Whether `piece` at `from` stands apart from the letters and digits around it.
bool standsApart(const QString& text, qsizetype from, const QString& piece)
{
    return !(piece.at(0).isLetterOrNumber() && wordCharacter(text, from - 1)) &&
           !(piece.back().isLetterOrNumber() && wordCharacter(text, from + piece.size()));
}

// Replaces every occurrence of `piece` that stands apart.
bool cutOut(QString& text, const QString& piece)
{
    bool found = false;
    qsizetype from = 0;
    while ((from = text.indexOf(piece, from)) >= 0) {
        if (!standsApart(text, from, piece)) {
            from += piece.size();
            continue;
        }
        text.replace(from, piece.size(), QStringLiteral(" \x01 "));
        found = true;
    }
    return found;
}

// The text without every part that one of `pieces` covers where it stands apart. The pieces may
// overlap: a text joined of several numbered texts is covered however their ends meet.
QString uncovered(const QString& text, const QStringList& pieces)
{
    QList<bool> covered(text.size(), false);
    for (const QString& piece : pieces) {
        for (qsizetype from = text.indexOf(piece); from >= 0; from = text.indexOf(piece, from + 1)) {
            if (standsApart(text, from, piece))
                std::fill(covered.begin() + from, covered.begin() + from + piece.size(), true);
        }
    }
    QString rest;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!covered[i])
            rest += text.at(i);
        else if (i == 0 || !covered[i - 1])
            rest += QStringLiteral(" \x01 ");
    }
    return rest;
}

// Paths, file names, CV names and numbers say the same in every language.
QString withoutNeutralParts(QString text)
{
    static const QRegularExpression neutral(QStringLiteral(
        R"((\S*/\S*)|(\S+\.(txt|TXT|mvr|fcr|bcr|hex|zip|hlp|exe|ini|pdf))|(https?://\S+)|(\bCVs?\d*\b))"));
    return text.replace(neutral, QStringLiteral(" "));
}

bool neutralWord(const QString& word)
{
    if (word.size() == 1 || LanguageCheck::neutralWords().contains(word))
        return true;
    // Abbreviations: MV, XT, EEPROM, LCIR, ...
    return word.size() <= 6 && word == word.toUpper();
}

} // namespace

const QStringList& LanguageCheck::neutralWords()
{
    static const QStringList words{QStringLiteral("Ordavi"),  QStringLiteral("Trellis"),
                                   QStringLiteral("Monitor"), QStringLiteral("Movrix"),
                                   QStringLiteral("ATmega"),  QStringLiteral("Servo")};
    return words;
}

LanguageCheck::LanguageCheck(const QString& languagePrefix, const QString& folder)
{
    for (const Table& table : kTables) {
        const QStringList own = entries(folder, languagePrefix, table);
        const QStringList german = entries(folder, QStringLiteral("Deutsch"), table);
        own_ << own;
        for (const QString& text : own)
            own_ << columnParts(text);
        for (int i = 0; i < german.size(); ++i) {
            if (!german[i].isEmpty() && german[i] != own.value(i) && !german_.contains(german[i]))
                german_.insert(german[i], QStringLiteral("%1 %2").arg(QLatin1String(table.name)).arg(i + 1));
        }
    }
    longestFirst(own_);
    germanLongestFirst_ = german_.keys();
    longestFirst(germanLongestFirst_);
}

std::optional<QString> LanguageCheck::problemOf(const QString& shownText) const
{
    const QString text = QString(shownText).remove(QLatin1Char('&')).trimmed();
    const QSet<QString> own(own_.begin(), own_.end());
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    if (text.isEmpty() || own.contains(text) || !withoutNeutralParts(text).contains(letter))
        return std::nullopt;
    if (german_.contains(text))
        return QStringLiteral("German: \"%1\" (%2)").arg(text, german_.value(text));

    QString rest = withoutNeutralParts(uncovered(text, own_));

    QStringList german;
    for (const QString& piece : germanLongestFirst_) {
        if (!own.contains(piece) && cutOut(rest, piece))
            german << QStringLiteral("\"%1\" (%2)").arg(piece, german_.value(piece));
    }
    if (!german.isEmpty())
        return QStringLiteral("German: ") + german.join(QStringLiteral(", "));

    static const QRegularExpression words(QStringLiteral(R"(\p{L}+)"));
    QStringList unknown;
    for (auto it = words.globalMatch(rest); it.hasNext();) {
        const QString word = it.next().captured();
        if (!neutralWord(word))
            unknown << word;
    }
    if (unknown.isEmpty())
        return std::nullopt;
    unknown.removeDuplicates();
    return QStringLiteral("in no table of the language: ") + unknown.join(QLatin1Char(' '));
}
