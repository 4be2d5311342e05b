/*
 * Maps 1-based positions onto QString's 0-based indexes, clamping starts and lengths below range.
 */
#include "main/text_positions.h"

#include <algorithm>

int positionOf(const QString& text, const QString& what, int from)
{
    // A from of 1 searches from index 0; a hit at index 3 returns 4, and a miss returns -1 + 1 =
    // 0.
    return int(text.indexOf(what, std::max(0, from - 1))) + 1;
}

QString leftPart(const QString& text, int n)
{
    return text.left(std::max(0, n));
}

QString midPart(const QString& text, int start, int length)
{
    const int from = std::max(1, start) - 1;
    if (from >= text.size())
        return {};
    return length < 0 ? text.mid(from) : text.mid(from, std::max(0, length));
}
