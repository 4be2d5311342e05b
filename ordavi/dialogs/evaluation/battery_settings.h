#pragma once

#include "app/context.h"

// The battery-warning settings of Akku_Test, taken from the current values: bit 4 (16) of CV100
// lets the module evaluate the battery warning, bit 4 of CV99 switches its transistor output on
// it. The callers write akku_flags1 into CV99 and akku_flags2 into CV100.
struct BatterySettings
{
    int akku_flags1 = 0; // CV99 as it stands, bit 4 by the transistor box
    int akku_flags2 = 0; // bits 4 and 7 of CV100, bit 4 by the battery-warning box
    int cv176 = 0;       // the IR command on a battery warning (shown only), bit 7 continuous sending

    // Reads CV99, CV100 and CV176; an empty CV176 is stored as "0" first.
    static BatterySettings load(CvTable& table);

    bool warning() const { return akku_flags2 & 16; }
    bool transistor() const { return akku_flags1 & 16; }
    void setWarning(bool on);
    void setTransistor(bool on);
};
