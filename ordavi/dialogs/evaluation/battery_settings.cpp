/*
 * Reads the battery CVs out of the CV table into BatterySettings and sets or clears bit 4 of its
 * flag words.
 */
#include "dialogs/evaluation/battery_settings.h"

#include "dialogs/evaluation/evaluation_grid.h"

namespace {

int withBit4(int value, bool on)
{
    // For example, 128 with on gives 144, and 144 without on gives 128.
    return on ? value | 16 : value & ~16;
}

} // namespace

BatterySettings BatterySettings::load(CvTable& table)
{
    if (table(176, 2).isEmpty())
        table(176, 2) = QStringLiteral("0");
    BatterySettings s;
    s.cv176 = storedValue(table(176, 2)).value_or(0);
    // Keeps only bits 4 and 7 (144); an unreadable value counts as 0.
    s.akku_flags2 = storedValue(table(100, 2)).value_or(0) & 144;
    s.akku_flags1 = storedValue(table(99, 2)).value_or(0);
    return s;
}

void BatterySettings::setWarning(bool on)
{
    akku_flags2 = withBit4(akku_flags2, on);
}

void BatterySettings::setTransistor(bool on)
{
    akku_flags1 = withBit4(akku_flags1, on);
}
