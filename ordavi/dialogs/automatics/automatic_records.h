#pragma once

#include "app/context.h"

#include <array>

// The settings an extended dialog hands to a preset load, 21 signed 16-bit elements (0 and 20
// unused). Elements 1 to 6 are the speed steps and times, 7 light 2, 8 to 10 the blinker during the
// halt (-1 selected), 11 to 16 the CV112 light bits (1 set), 17 to 19 the LCIR source (-1 selected).
using AutomaticRecord = std::array<qint16, 21>;

// The records of the two automatics, kept for the whole run.
struct AutomaticRecords
{
    AutomaticRecord bus_werte{};
    AutomaticRecord fw_werte{};
};

// Puts a record into the current values (column 2) of CV103 to CV106, CV109 to CV112 and the LCIR
// source field of CV21 (values 4, 8, 16). A CV21 that is no number keeps its text.
void setze_cv(CvTable& cv_tabelle, const AutomaticRecord& werte);

inline void bus_setze_cv(CvTable& cv_tabelle, const AutomaticRecords& records)
{
    setze_cv(cv_tabelle, records.bus_werte);
}

inline void FW_setze_cv(CvTable& cv_tabelle, const AutomaticRecords& records)
{
    setze_cv(cv_tabelle, records.fw_werte);
}
