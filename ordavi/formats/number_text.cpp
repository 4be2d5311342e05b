#include "formats/number_text.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

double leadingNumber(const QString& text)
{
    QString digits;
    bool seenDigit = false;
    bool seenPoint = false;
    // Blanks are skipped anywhere, so " 4 5x" reads 45; an "e", a second sign or a second point
    // ends the scan, so "1e10" reads 1.
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && digits.isEmpty()) {
            digits += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0;
    return digits.toDouble();
}

int leadingInt(const QString& text)
{
    const double value = std::trunc(leadingNumber(text));
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

namespace {
std::optional<int> wholePartWithin(double value, int lo, int hi)
{
    const double whole = std::trunc(value);
    // isfinite keeps an infinite or NaN conversion out of the int cast; trunc cuts toward zero, so
    // -2.7 gives -2.
    if (!std::isfinite(whole) || whole < lo || whole > hi)
        return std::nullopt;
    return int(whole);
}
} // namespace

std::optional<int> leadingWholeNumber(const QString& text, int lo, int hi)
{
    return wholePartWithin(leadingNumber(text), lo, hi);
}

std::optional<int> wholeNumber(const QString& text, int lo, int hi)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return wholePartWithin(value, lo, hi);
}

bool holdsCvValue(const QString& text)
{
    static const QRegularExpression value(QStringLiteral("^ *(-?[0-9]+)([.,][0-9]+)? *$"));
    const QRegularExpressionMatch match = value.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const qlonglong whole = match.captured(1).toLongLong(&ok);
    return ok && whole >= kLowestStoredNumber && whole <= kHighestStoredNumber;
}
