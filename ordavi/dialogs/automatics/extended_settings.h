#pragma once

#include "dialogs/automatics/automatic_editor.h"
#include "dialogs/automatics/automatic_records.h"

#include <QString>
#include <array>
#include <optional>

struct Context;

// What the preset windows of both automatics share for the length of the run: the chosen preset
// (1 to 4, 0 none), the records of the extended dialogs, whether the running load applies its
// record (set by "Erweitert", kept by the extended OK, cleared by its Abbrechen and by a new load),
// and the explanation file chosen for it.
struct AutomaticPresets
{
    int bus_auswahl = 0;
    int fw_auswahl = 0;
    bool erweitert_aktiv = false;
    AutomaticRecords records;
    QString erklaerung_pfad; // the explanation file the running load reads

    int& auswahl(AutomaticKind kind) { return kind == AutomaticKind::Bus ? bus_auswahl : fw_auswahl; }
    AutomaticRecord& werte(AutomaticKind kind)
    {
        return kind == AutomaticKind::Bus ? records.bus_werte : records.fw_werte;
    }
};

// The value boxes of the extended dialogs in the order of the record's elements 1 to 6.
enum class ExtendedBox
{
    Fahrstufe_1,     // CV110
    Fahrstufe_2,     // CV105
    Rechts_Blinken,  // CV109
    Haltezeit,       // CV103
    Links_Blinken_1, // CV104
    Links_Blinken_2, // CV106
};
constexpr int kExtendedBoxCount = 6;
// The editors' box with the same CV, whose bounds and messages the extended OK uses.
ValueBox editorBoxOf(ExtendedBox box);

// The check boxes of the lighting page, in the order of the record's elements 12 to 16.
enum class ExtraLight
{
    Licht3,
    Licht4,
    Blaulicht,
    Frontblitzer,
    Licht1,
};

// The controls of an extended dialog as values.
struct ExtendedSettings
{
    std::array<QString, kExtendedBoxCount> values;
    bool licht2 = false;
    int blinker = -1; // 0 left, 1 right, 2 hazard, -1 none
    std::array<bool, 5> lights{};
    int tsop = -1; // 0 DCC booster, 1 PC sender Infrarot (bus only), 2 PC sender Movrix, -1 none
    int preset = 0;
};

// The dialog's controls as it opens on the CV table. A CV21 or CV112 that is no number counts as 0.
ExtendedSettings loadExtendedSettings(const Context& ctx, AutomaticKind kind);
// Preset option i (0 to 3): light 2 for presets 2 and 4, the hazard blinker for all.
void choosePreset(ExtendedSettings& settings, int option);
// The first value box that fails its check, with the fault.
std::optional<std::pair<ExtendedBox, BoxFault>> firstFaultyBox(const ExtendedSettings& settings);
// Elements 1 to 19 filled from the controls; 0 and 20 are kept from `record`.
AutomaticRecord recordOf(const ExtendedSettings& settings, AutomaticRecord record);
