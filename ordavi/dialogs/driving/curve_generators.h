#pragma once

#include "dialogs/driving/speed_curves.h"

#include <QString>
#include <optional>

struct Context;

// The generators of the speed-table editors' menu "Vordefinierte Tabellen", in menu order.
enum class Curve
{
    Standard,     // mnu_standart
    FromStep1,    // mnu_E_FS1
    FromStep28,   // mnu_E_FS28
    Steps1And28,  // mnu_E_FS1_28
    Steps1_14_28, // mnu_E_FS_1_14_28
    Log,          // mnu_log
    Expo,         // mnu_expo
    Raised,       // mnu_ueberhoeht
};

// What a generator computes its table from.
struct CurveInputs
{
    int scaleTop = 0;         // the top the entries are tested against
    int opening1 = 0;         // step 1 as the editor placed it when it opened
    int opening28 = 0;        // step 28 likewise
    int decoderStep1 = 0;     // step 1 of the table last read or taken over
    int decoderStep28 = 0;    // step 28 likewise
    bool speedValues = false; // the speed-value editor of firmware variant 4
};

// What a generator hands to its editor.
struct CurveOutcome
{
    bool completed = false; // false: cancelled, nothing further changes
    StepPositions positions{};
    bool setsWorkingValues = false;      // working values and change marks of all 28 steps
    std::optional<int> lastWorkingValue; // step 28's working value where it is not its position
    std::optional<QString> valueText;    // step 1 is chosen and the value box shows this
    int code = 0;                        // the editor's generator_typ
    bool logCurve = false;
    bool expoCurve = false;
};

// The message text that describes the generator's table in the editor.
int curveDescription(Curve curve);

// Asks for the generator's entries in input boxes (each entry again after a refusal, the generator
// ends on an empty answer) and computes the table. The standard table of the speed-value editor
// fills 10 to 80; its editor lowers its scale top to 80 itself.
CurveOutcome runCurve(Context& ctx, Curve curve, const CurveInputs& in);
