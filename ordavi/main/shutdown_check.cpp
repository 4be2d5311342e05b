/*
 * Warns about turnout positions in CV40 and CV41 that do not fit the turnout type in CV39, checked
 * only while CV100 reads 0. Each position's warning is its base number plus an offset: for
 * example, CV39 "3" with CV41 at 9 gives 8 + 1 = 9.
 */
#include "main/shutdown_check.h"

#include "formats/number_text.h"

namespace {
// The message for an implausible position, 0 when it fits the turnout type.
int warningFor(const QString& cv39, const QString& position, int firstMessage)
{
    const int value = leadingInt(position);
    if (cv39 == QStringLiteral("2") && (value < 0 || value > 1))
        return firstMessage;
    if (cv39 == QStringLiteral("3") && (value < 2 || value > 8))
        return firstMessage + 1;
    // Type 4 has only a lower bound, so any value from 16 upward passes.
    if (cv39 == QStringLiteral("4") && value < 16)
        return firstMessage + 2;
    return 0;
}
} // namespace

QList<int> turnoutWarnings(const CvTable& table)
{
    QList<int> warnings;
    // An empty CV100, or one whose number is not 0, skips both checks.
    if (table(100, 2).isEmpty() || leadingNumber(table(100, 2)) != 0)
        return warnings;
    const QString cv39 = table(39, 2);
    if (const int cv40 = warningFor(cv39, table(40, 2), 5))
        warnings << cv40;
    if (const int cv41 = warningFor(cv39, table(41, 2), 8))
        warnings << cv41;
    return warnings;
}
