/*
 * Converts between the driving editors' text and numbers: rounding and flooring clamp into int,
 * parsing tries the default locale and then the C locale, and display uses the default locale
 * without grouping.
 */
#include "dialogs/driving/driving_numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Kept inside int, so that an absurd entry stays an absurd number instead of an overflow.
int clampedInt(double x)
{
    // The clamp comes before the conversion because converting a double outside int's range to int
    // is undefined, so 1e12 gives INT_MAX instead.
    return int(
        std::clamp(x, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
} // namespace

int roundHalfEven(double x)
{
    return clampedInt(std::nearbyint(x));
}

int wholePart(double x)
{
    return clampedInt(std::floor(x));
}

std::optional<double> userNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString shownNumber(double x)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The 'g' format with 12 significant digits drops trailing zeros, so 137.5 shows as "137,5" in
    // a German locale.
    return locale.toString(x, 'g', 12);
}
