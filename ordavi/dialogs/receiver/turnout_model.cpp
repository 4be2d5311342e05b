/*
 * Derives the turnout option from CV39's bits and the CV40/CV41 position range from CV39's exact
 * text.
 */
#include "dialogs/receiver/turnout_model.h"

int turnoutOption(int cv39)
{
    int option = 0;
    if (cv39 & 4)
        option = 4;
    // Runs after the bit-4 test, so CV39 = 7 (bits 4 and 11) yields 3.
    if ((cv39 & 3) == 3)
        option = 3;
    if ((cv39 & 3) == 2)
        option = 2;
    return option;
}

std::optional<PositionRange> positionRange(const QString& cv39)
{
    if (cv39 == QLatin1String("2"))
        return PositionRange{0, 1};
    if (cv39 == QLatin1String("3"))
        return PositionRange{2, 8};
    if (cv39 == QLatin1String("4"))
        return PositionRange{16, 128};
    return std::nullopt;
}
