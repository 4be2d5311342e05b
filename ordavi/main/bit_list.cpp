// The receiver module's bit list: which bit patterns a CV of its evaluation tables may hold.
#include "formats/number_text.h"
#include "main/text_positions.h"
#include "main/value_forms.h"

#include <QStringList>
#include <array>

namespace {
// Slot arrays are kSlots + 1 long and used from index 1; index 0 stays empty.
constexpr int kSlots = 12;

// The pieces cut from a permitted-values text: alternatives before each " / " and before the first
// " + ", addends after that " + ", groups around each "oder"; plus and orGroup tell which
// separators were found.
struct BitListParts
{
    std::array<QString, kSlots + 1> alternatives; // 1 to 10 used
    std::array<QString, kSlots + 1> addends;
    std::array<QString, kSlots + 1> groups;
    bool plus = false;
    bool orGroup = false;
};

// Text up to the first blank, and the position (from 1) of that blank, 0 when there is none.
QString upToBlank(const QString& text, int& blank)
{
    blank = positionOf(text, QStringLiteral(" "));
    return blank > 0 ? leftPart(text, blank - 1) : text;
}

// Example: "1 / 2 + 4" gives alternatives "1" and "2", plus set and addend "4"; each separator is
// taken with one blank on either side, which slash - 2 and slash + 2 drop.
BitListParts cut(const QString& permitted)
{
    BitListParts parts;
    QString rest = permitted;
    for (int i = 1; i <= 10; ++i) {
        const int slash = positionOf(rest, QStringLiteral("/"));
        if (slash > 0) {
            parts.alternatives[i] = leftPart(rest, slash - 2);
            rest = midPart(rest, slash + 2);
            continue;
        }
        const int plus = positionOf(rest, QStringLiteral("+"));
        if (plus > 0) {
            parts.alternatives[i] = leftPart(rest, plus - 2);
            rest = midPart(rest, plus + 2);
            parts.plus = true;
        }
        break;
    }

    if (parts.plus) {
        int blank = 0;
        parts.addends[1] = upToBlank(rest, blank);
        rest = blank > 0 ? midPart(rest, blank + 1) : QString();
        for (int k = 2; k <= kSlots && rest.contains(QLatin1Char('+')); ++k) {
            rest = midPart(rest, 3);
            parts.addends[k] = upToBlank(rest, blank);
            rest = blank > 0 ? midPart(rest, blank + 2) : QString();
        }
    }

    // Searched in the whole text; a '+' before the first "oder" moves the start of the first group
    // to just after it.
    const int oder = positionOf(permitted, QStringLiteral("oder"));
    if (oder > 0) {
        parts.orGroup = true;
        const int plus = int(permitted.lastIndexOf(QLatin1Char('+'), oder - 1)) + 1;
        parts.groups[1] =
            plus > 0 ? midPart(permitted, plus + 2, oder - plus - 3) : leftPart(permitted, oder - 2);
        parts.groups[2] = midPart(permitted, oder + 5, 3);
        rest = midPart(permitted, oder + 1);
        int k = 3;
        for (int further = positionOf(rest, QStringLiteral("oder")); further > 0 && k <= kSlots;
             further = positionOf(rest, QStringLiteral("oder"))) {
            parts.groups[k++] = midPart(rest, further + 5, 3);
            rest = midPart(rest, further + 2);
        }
        for (int plusAt = positionOf(rest, QStringLiteral("+")); plusAt > 0 && k <= kSlots;
             plusAt = positionOf(rest, QStringLiteral("+"))) {
            parts.groups[k++] = leftPart(rest, plusAt - 2);
            rest = midPart(rest, plusAt + 2);
        }
    }
    return parts;
}

bool isSingleBit(int value)
{
    // n & (n - 1) clears the lowest set bit, so it is zero only for one-bit values: 8 & 7 is 0, 6
    // & 5 is 4.
    return value > 0 && value <= 128 && (value & (value - 1)) == 0;
}
} // namespace

bool bitListAdmits(const QString& permitted, int v)
{
    BitListParts parts = cut(permitted);
    // A text with neither "+" nor "oder" sets no rule, so every value passes.
    if (!parts.plus && !parts.orGroup)
        return true;

    // Up to a dozen numbers of the text and the typed value add up: wider than int.
    qint64 sum = 0;
    bool singleAdmitted = false;
    for (int i = 1; i <= 10; ++i) {
        const QString& alternative = parts.alternatives[i];
        if (alternative.isEmpty()) {
            // Reached at the first empty slot, since alternatives fill from slot 1 without gaps.
            // The listed numbers are tried once: 0 admits only a typed 0, a one-bit number admits
            // a value holding that bit and becomes sum. For "1 / 2 + 4", 5 passes and 8 fails.
            if (!singleAdmitted) {
                for (int j = 1; j <= 10 && !parts.alternatives[j].isEmpty(); ++j) {
                    const QString& single = parts.alternatives[j];
                    const auto number = wholeNumber(single);
                    if (!number)
                        continue;
                    const int value = *number;
                    if (value == 0 && v == 0) {
                        sum = 0;
                        singleAdmitted = true;
                    } else if (isSingleBit(value) && (v & value)) {
                        sum = value;
                        singleAdmitted = true;
                    }
                }
                if (!singleAdmitted)
                    return false;
            }
            // Whenever the typed value exceeds sum, every addend is cleared, so none is added
            // later.
            if (v > sum)
                parts.addends.fill(QString());
            continue;
        }
        const int dash = positionOf(alternative, QStringLiteral("-"));
        if (dash > 0) {
            const auto lo = leadingWholeNumber(leftPart(alternative, dash - 1));
            const auto hi = leadingWholeNumber(midPart(alternative, dash + 1));
            const auto mask = leadingWholeNumber(parts.addends[i]);
            if (!lo || !hi || !mask)
                return false;
            // A range alternative adds the typed value to sum, first clearing its slot's addend
            // bits: addend 4, sum 0 and value 6 give 6 & 251, which is 2.
            sum = parts.addends[i].isEmpty() ? sum + v : (sum + v) & (255 - *mask);
            if (sum < *lo || sum > *hi)
                return false;
        }
    }

    for (int k = 1; k <= kSlots && !parts.groups[k].isEmpty(); ++k) {
        const auto group = leadingWholeNumber(parts.groups[k]);
        if (!group)
            return false;
        sum |= *group;
    }
    for (int k = 1; k <= kSlots && !parts.addends[k].isEmpty(); ++k) {
        const auto addend = leadingWholeNumber(parts.addends[k]);
        if (!addend)
            return false;
        if ((v & *addend) == *addend)
            sum += *addend;
    }
    if (!parts.orGroup)
        return true;

    // With an "oder", bit 1 needs bit 0, each set bit must be in sum, and at most one of bits 5 to
    // 7 may be set: 160 fails.
    const auto bit = [](qint64 value, int n) { return int((value >> n) & 1); };
    if (bit(v, 1) && !bit(v, 0))
        return false;
    for (int n = 0; n < 8; ++n) {
        if (bit(v, n) && !bit(sum, n))
            return false;
    }
    const int highBits = bit(v, 7) + bit(v, 6) + bit(v, 5);
    return highBits < 2;
}
