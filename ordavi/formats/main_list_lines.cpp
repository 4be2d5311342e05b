/*
 * Finds the main-list line that shows a given CV: either a CV line ("CV", up to three digits,
 * blanks, "=") or a speed-table step line, whose CV follows from its step and must agree with its
 * row. listLineOfCv checks the first line once for the table heading, then tries both forms on
 * each row and returns the first match.
 */
#include "formats/main_list_lines.h"

#include "app/context.h"
#include "app/texts_by_number.h"

#include <utility>

namespace {

// The whole number written from `at` on, and where it ends.
std::optional<std::pair<int, int>> numberAt(const QString& text, int at)
{
    // A fourth digit rejects the number rather than splitting it: "CV1234=" gives nullopt, not CV
    // 123.
    int end = at;
    while (end < text.size() && text[end].isDigit() && end - at < 3)
        ++end;
    if (end == at || (end < text.size() && text[end].isDigit()))
        return std::nullopt;
    return std::pair{text.mid(at, end - at).toInt(), end};
}

int skipBlanks(const QString& text, int at)
{
    while (at < text.size() && text[at] == QLatin1Char(' '))
        ++at;
    return at;
}

} // namespace

std::optional<int> cvOfListLine(const QString& line)
{
    if (!line.startsWith(QLatin1String("CV")))
        return std::nullopt;
    const auto number = numberAt(line, 2);
    if (!number)
        return std::nullopt;
    const int equals = skipBlanks(line, number->second);
    if (equals >= line.size() || line[equals] != QLatin1Char('='))
        return std::nullopt;
    return number->first;
}

std::optional<int> cvOfStepLine(const Context& ctx, const QString& line, int row, bool heading)
{
    const QString word = messageText(ctx, 301);
    if (word.isEmpty() || !line.startsWith(word))
        return std::nullopt;
    const auto step = numberAt(line, skipBlanks(line, int(word.size())));
    if (!step || step->first < 1 || step->first > 28 ||
        !line.mid(step->second).startsWith(QLatin1String(" =")))
        return std::nullopt;
    // Under a heading step k must sit at row k, else at row k - 1: step 5 at row 5 with a heading
    // gives CV 98 - 5 = 93.
    if (row != (heading ? step->first : step->first - 1))
        return std::nullopt;
    return 98 - step->first;
}

bool isStepTableHeading(const Context& ctx, const QString& firstLine)
{
    const QString heading = messageText(ctx, 574);
    return !heading.isEmpty() && firstLine.startsWith(heading);
}

int listLineOfCv(const Context& ctx, const QStringList& lines, int cv)
{
    const bool heading = !lines.isEmpty() && isStepTableHeading(ctx, lines.first());
    for (int row = 0; row < lines.size(); ++row) {
        if (cvOfListLine(lines[row]) == cv || cvOfStepLine(ctx, lines[row], row, heading) == cv)
            return row;
    }
    return -1;
}
