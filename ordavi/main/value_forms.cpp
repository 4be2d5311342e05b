/*
 * Each function takes a permitted-values text apart with positionOf, leftPart and midPart, where a
 * position of 0 means the separator is absent, and tests the typed value against the pieces.
 * Single values are compared as text and ranges by number. The slash-list forms share cutSlashList
 * and pieceAdmits. A `RangeBounds` passed in by the caller is overwritten by every range piece
 * tested, so after a check it holds the last range seen, whether or not that range admitted the
 * value.
 */
#include "main/value_forms.h"

#include "formats/number_text.h"
#include "main/text_positions.h"

#include <QStringList>

namespace {
// The bounds on either side of a separator of `width` characters at position `at` ("lo - hi",
// "lo oder hi"); nullopt when a bound is out of range.
std::optional<RangeBounds> boundsAround(const QString& text, int at, int width)
{
    const auto lo = leadingWholeNumber(leftPart(text, at - 1));
    const auto hi = leadingWholeNumber(midPart(text, at + width));
    if (!lo || !hi)
        return std::nullopt;
    return RangeBounds{*lo, *hi};
}

// A piece of a slash list: a range "lo - hi" (whose bounds the check keeps), or a single value.
bool pieceAdmits(const QString& piece, const QString& typed, int v, RangeBounds& bounds)
{
    // A dash at position 1 is not taken as a range, so such a piece is compared as text.
    const int dash = positionOf(piece, QStringLiteral("-"));
    if (dash > 0) {
        const auto range = boundsAround(piece, dash, 1);
        if (!range)
            return false;
        // The bounds are stored before the test, so a range that refuses `v` still leaves its
        // bounds behind.
        bounds = *range;
        return bounds.lo <= v && v <= bounds.hi;
    }
    return piece == typed;
}

// Cuts a slash list into at most `maxPieces` pieces; `overflow` tells whether the last piece
// allowed was still cut at a "/", so that text was left over.
QStringList cutSlashList(const QString& permitted, int maxPieces, bool& overflow)
{
    QStringList pieces;
    QString rest = permitted;
    // Example: "0 / 1 / 4 - 7" with maxPieces 10 gives "0", "1" and "4 - 7", with no overflow.
    // Overflow is set only when the loop uses up maxPieces and every turn still found a slash,
    // meaning the text has more than maxPieces pieces.
    overflow = false;
    for (int i = 0; i < maxPieces; ++i) {
        const int slash = positionOf(rest, QStringLiteral("/"));
        if (slash == 0) {
            pieces << rest;
            return pieces;
        }
        // Dropping two characters before the slash and skipping two after it removes the spaces of
        // " / ".
        pieces << leftPart(rest, slash - 2);
        rest = midPart(rest, slash + 2);
    }
    overflow = true;
    return pieces;
}
} // namespace

bool slashListAdmits(const QString& permitted, const QString& typed, int v, RangeBounds& bounds,
                     int maxPieces)
{
    bool overflow = false;
    const QStringList pieces = cutSlashList(permitted, maxPieces, overflow);
    if (overflow)
        return false;
    for (const QString& piece : pieces) {
        if (pieceAdmits(piece, typed, v, bounds))
            return true;
    }
    return false;
}

bool commaListAdmits(const QString& permitted, const QString& typed, int v)
{
    QStringList parts;
    QString rest = permitted;
    // Each single value is kept as one character. No more than 10 parts are gathered.
    while (int(parts.size()) < 10) {
        const int comma = positionOf(rest, QStringLiteral(","));
        const int und = positionOf(rest, QStringLiteral("und"));
        if (comma > 0) {
            parts << leftPart(rest, 1);
            rest = midPart(rest, comma + 2);
        } else if (und > 0) {
            parts << leftPart(rest, 1);
            rest = midPart(rest, und + 4);
        } else {
            const int dash = positionOf(rest, QStringLiteral("-"));
            if (dash > 0) {
                // The dash splits off the two range bounds as the last two parts. For "0, 1, 2 und
                // 10 - 255", the parts are "0", "1", "2" and then the two bounds.
                parts << leftPart(rest, dash - 1) << midPart(rest, dash + 1);
            } else {
                parts << rest;
            }
            break;
        }
    }
    // The last two parts are excluded here because, once a range is found, they are its bounds and
    // not single values.
    for (int i = 0; i < int(parts.size()) - 2; ++i) {
        if (parts[i] == typed)
            return true;
    }
    if (parts.size() >= 5) {
        const auto lo = wholeNumber(parts[3]);
        const auto hi = wholeNumber(parts[4]);
        if (lo && hi && *lo <= v && v <= *hi)
            return true;
    }
    return false;
}

bool fixedValueListAdmits(const QString& permitted, const QString& typed, int v, RangeBounds& bounds)
{
    bool overflow = false;
    // Overflow is ignored: only the first four pieces matter, since the loop below writes the
    // fixed values over pieces 4 to 10.
    QStringList pieces = cutSlashList(permitted, 12, overflow);
    while (pieces.size() < 11)
        pieces << QString();
    const int fixed[] = {64, 128, 132, 136, 144, 160, 192};
    for (int i = 0; i < 7; ++i)
        pieces[4 + i] = QString::number(fixed[i]);
    for (int i = 0; i < 11; ++i) {
        if (pieceAdmits(pieces[i], typed, v, bounds))
            return true;
    }
    return false;
}

bool rangeRuleBounds(const QString& permitted, RangeBounds& bounds)
{
    const int dash = positionOf(permitted, QStringLiteral("-"));
    const int oder = positionOf(permitted, QStringLiteral("oder"));
    // When the text has neither a dash nor "oder", the result is the bounds the caller already
    // holds.
    std::optional<RangeBounds> range = bounds;
    // The dash is checked before "oder", so a text containing both is read as a dash range.
    if (dash > 0)
        range = boundsAround(permitted, dash, 1);
    else if (oder > 0)
        range = boundsAround(permitted, oder, 5);
    if (!range)
        return false;
    bounds = *range;
    return true;
}

bool bit7RuleAdmits(const QString& permitted, int v)
{
    const int und = positionOf(permitted, QStringLiteral("und"));
    const int dash = positionOf(permitted, QStringLiteral("-"));
    const auto lo = leadingWholeNumber(leftPart(permitted, 1));
    const auto hi = leadingWholeNumber(midPart(permitted, dash + 2, int(permitted.size()) - und - 3));
    const auto c = leadingWholeNumber(midPart(permitted, und + 4));
    if (!lo || !hi || !c)
        return false;
    const int low = v & 127;
    // Only bits 0 to 7 take part. Example with "1 - 99 und 128" and v 130: low is 2 and top is
    // 128, so the value is admitted. With c set to 0 it is refused.
    const int top = v >= 128 ? (v & 128) : 0;
    if (low < *lo || low > *hi)
        return false;
    return top == 0 || *c == top;
}

bool receiverSlashListAdmits(const QString& permitted, const QString& typed)
{
    QStringList pieces;
    const int first = positionOf(permitted, QStringLiteral("/"));
    pieces << leftPart(permitted, first - 2);
    QString rest = first > 0 ? midPart(permitted, first) : QString();
    while (rest.startsWith(QLatin1Char('/')) && pieces.size() < 12) {
        // The search starts at position 2 so that it skips the slash at the head of rest.
        const int next = positionOf(rest, QStringLiteral("/"), 2);
        if (next > 0) {
            pieces << midPart(rest, 3, next - 4);
            rest = midPart(rest, next);
        } else {
            pieces << midPart(rest, 3, 3);
            break;
        }
    }
    return pieces.contains(typed);
}

std::optional<RangeBounds> receiverOrRange(const QString& permitted)
{
    const int oder = positionOf(permitted, QStringLiteral("oder"));
    const int plus = positionOf(permitted, QStringLiteral("+"));
    if (oder == 0)
        return RangeBounds{};
    // A "+" placed before "oder" moves the low bound to the number that follows the "+".
    const auto lo = plus > 0 && plus < oder
                        ? leadingWholeNumber(midPart(permitted, plus + 2, oder - plus - 3))
                        : leadingWholeNumber(leftPart(permitted, oder - 1));
    const auto hi = leadingWholeNumber(midPart(permitted, oder + 5));
    if (!lo || !hi)
        return std::nullopt;
    return RangeBounds{*lo, *hi};
}
