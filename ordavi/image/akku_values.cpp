/*
 * Computes the battery decoder's numbers without any message: the voltage of a raw reading, the
 * check of a reading against the battery kind in CV162, the state text of a reading and new
 * thresholds for CV167 to CV171. The kind tables kKindRanges and kBands are keyed by kind 1 to 6
 * and work on the tenths that voltageOf produces.
 */
#include "image/akku_values.h"

#include "platform/locale_info.h"

#include <cmath>

int nearestEven(double x)
{
    // std::nearbyint follows the current rounding mode, which by default sends halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return int(std::nearbyint(x));
}

std::optional<Voltage> voltageOf(int r)
{
    if (r == 0)
        return std::nullopt;
    // The firmware's formula in its own order, so that the cut digits match the decoder's.
    const double v = 1.1 / (1023.0 / r) * 8;
    QString text = QString::number(v, 'g', 15);
    if (const qsizetype point = text.indexOf(u'.'); point >= 0)
        text.truncate(point + 3);
    // Tenths come from the cut text, so a cut to 1.75 gives 17.5, which rounds to 18.
    const int tenths = nearestEven(text.toDouble() * 10);
    text.replace(u'.', decimalSeparator());
    return Voltage{text, tenths};
}

namespace {

struct KindRange
{
    int low, high, highText;
};
// For each kind 1 to 6, indexed by kind - 1: the inclusive low and high tenths and the warning
// text for a too-high reading.
constexpr KindRange kKindRanges[6] = {{5, 15, 515},  {15, 30, 516}, {33, 45, 517},
                                      {26, 38, 518}, {33, 42, 519}, {26, 35, 520}};

// The tenths bands of one battery kind, anchor 0 for CV167 to 4 for CV171.
struct Band
{
    int kind, from, to, anchor;
};
// Within one kind the bands do not overlap; tenths outside all of them, such as kind 1 at 20, get
// no thresholds.
constexpr Band kBands[] = {
    {1, 11, 11, 4}, {1, 12, 12, 3}, {1, 13, 13, 2}, {1, 14, 14, 1}, {1, 15, 15, 0}, {2, 22, 23, 4},
    {2, 24, 24, 3}, {2, 25, 25, 2}, {2, 26, 26, 1}, {2, 27, 30, 0}, {3, 34, 36, 4}, {3, 37, 39, 3},
    {3, 40, 41, 2}, {3, 42, 43, 1}, {3, 44, 45, 0}, {4, 27, 29, 4}, {4, 30, 32, 3}, {4, 33, 34, 2},
    {4, 35, 36, 1}, {4, 37, 38, 0}, {5, 32, 33, 4}, {5, 34, 35, 3}, {5, 36, 37, 2}, {5, 38, 39, 1},
    {5, 40, 42, 0}, {6, 25, 26, 4}, {6, 27, 28, 3}, {6, 29, 30, 2}, {6, 31, 32, 1}, {6, 33, 35, 0},
};

int kindOf(const QString& cv162)
{
    static const QStringList kinds{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    // The match is on the exact string: "03", " 3" or "" give 0, which is no kind.
    return int(kinds.indexOf(cv162)) + 1;
}

} // namespace

KindCheck checkBatteryKind(const QString& cv162, int tenths)
{
    const int kind = kindOf(cv162);
    if (kind == 0)
        return KindCheck::NotChecked;
    const KindRange& range = kKindRanges[kind - 1];
    if (tenths < range.low)
        return KindCheck::TooLow;
    return tenths > range.high ? KindCheck::TooHigh : KindCheck::Accepted;
}

int tooHighText(int kind)
{
    // kind must be 1 to 6; checkBatteryKind returns TooHigh only for those kinds.
    return kKindRanges[kind - 1].highText;
}

int stateText(int tenths)
{
    switch (tenths) {
    case 11:
        return 505;
    case 12:
        return 504;
    case 13:
        return 452;
    case 14:
        return 453;
    case 15:
        return 454;
    case 20:
    case 21:
        return 506;
    case 22:
        return 507;
    case 23:
        return 508;
    case 31:
        return 509;
    case 32:
        return 510;
    case 33:
        return 511;
    case 34:
        return 512;
    case 35:
        return 462;
    default:
        break;
    }
    // 24 to 30 tenths map in order to texts 455 to 461, and 37 to 45 to texts 463 to 471; 27 gives
    // 458.
    if (tenths >= 24 && tenths <= 30)
        return 455 + tenths - 24;
    if (tenths >= 37 && tenths <= 45)
        return 463 + tenths - 37;
    return 0;
}

std::optional<Thresholds> thresholdsFor(int kind, int tenths, int w, int step, int offset)
{
    static constexpr int kCorrection[4] = {6, 12, 18, 21};
    for (const Band& band : kBands) {
        if (band.kind != kind || tenths < band.from || tenths > band.to)
            continue;
        // Kinds 1 to 4 take a fixed amount off the reading first: 6, 12, 18 or 21.
        const int measured = kind <= 4 ? w - kCorrection[kind - 1] : w;
        int extra = 0;
        if (kind == 2 && tenths == 22)
            extra = 6;
        else if (kind == 2 && tenths >= 27)
            extra = -(tenths - 27) * step;
        const int anchorValue = nearestEven(measured / 2.0 + extra + offset);
        const int spacing = kind <= 3 ? step : 12;
        // lineText runs from 477 at anchor 0 (CV167) down to 473 at anchor 4 (CV171).
        Thresholds t{473 + 4 - band.anchor, {}};
        for (int j = 0; j < 5; ++j)
            t.values[j] = anchorValue + (band.anchor - j) * spacing;
        return t;
    }
    return std::nullopt;
}
