/*
 * Finds CVs in two sources. In the explanation table each CV has a row: column 0 holds the block
 * header and later columns its lines. In the help text a line starting with "CV" opens a CV's
 * section. The index and search functions turn these into display lines, and resultLineCv,
 * indexLineCv and mainListLineCv read the CV back out of a chosen line.
 */
#include "help/cv_search.h"

#include "formats/number_text.h"

#include <cmath>

namespace {

constexpr int firstFamiliesLastCv = 139;

bool isHeading(const QString& line)
{
    return line.startsWith(QLatin1String("CV"), Qt::CaseInsensitive);
}

bool contains(const QString& line, const QString& text)
{
    return line.contains(text, Qt::CaseInsensitive);
}

} // namespace

QStringList indexLines(const ExplanationTable& erklaerungen, int decoder_typ)
{
    const int last = decoder_typ < 7 ? firstFamiliesLastCv : ExplanationTable::rows - 1;
    QStringList lines;
    for (int row = 1; row <= last && !erklaerungen(row, 0).isEmpty(); ++row)
        lines << erklaerungen(row, 0).left(3) + QStringLiteral("  ") + erklaerungen(row, 1);
    return lines;
}

std::optional<int> indexLineCv(const QString& line)
{
    return wholeNumber(line.left(3));
}

QStringList searchHelpLines(const QStringList& helpLines, const QString& text)
{
    QStringList found;
    QString heading;
    bool headingPending = false;
    for (const QString& line : helpLines) {
        if (isHeading(line)) {
            // The heading is only remembered and is output once, just before the first matching
            // line under it. A heading that itself matches therefore comes out twice: first cut to
            // six characters, then whole.
            heading = line.left(6);
            headingPending = true;
        }
        if (!contains(line, text))
            continue;
        if (headingPending) {
            found << heading;
            headingPending = false;
        }
        found << line;
    }
    return found;
}

QStringList searchExplanations(const ExplanationTable& erklaerungen, const QString& text)
{
    QStringList found;
    for (int row = 1; row < ExplanationTable::rows && !erklaerungen(row, 0).isEmpty(); ++row) {
        bool headingPending = true;
        for (int line = 1; line < ExplanationTable::cols && !erklaerungen(row, line).isEmpty(); ++line) {
            if (!contains(erklaerungen(row, line), text))
                continue;
            if (headingPending) {
                found << QStringLiteral(" ") << QStringLiteral("CV ") + erklaerungen(row, 0).left(3);
                headingPending = false;
            }
            found << erklaerungen(row, line);
        }
    }
    return found;
}

std::optional<int> resultLineCv(const QString& line)
{
    if (line.size() < 3)
        return std::nullopt;
    // The last three characters hold the CV field that searchExplanations puts behind "CV "; a
    // line ending in " 29" gives 29.
    const auto cv = wholeNumber(line.right(3));
    if (!cv || *cv < 1 || *cv > 255)
        return std::nullopt;
    return cv;
}

std::optional<int> mainListLineCv(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // The CV sits between "CV" and "=": "CV48 = 20" has "=" at index 5, so characters 2 to 4, "48
    // ", give 48.
    if (equals < 2 || equals > 6)
        return std::nullopt;
    return wholeNumber(line.mid(2, equals - 2));
}

int mainListIndexOf(const QStringList& lines, int cv)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (mainListLineCv(lines[i]) == cv)
            return i;
    }
    return int(lines.size()) - 1;
}

QStringList helpSection(const QStringList& helpLines, int cv)
{
    QStringList section;
    for (const QString& line : helpLines) {
        if (isHeading(line)) {
            if (!section.isEmpty())
                break;
            if (resultLineCv(line.left(6)) == cv)
                section << line;
        } else if (!section.isEmpty()) {
            section << line;
        }
    }
    return section;
}
