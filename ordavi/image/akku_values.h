#pragma once

#include <QString>
#include <optional>

// The arithmetic of the battery firmware's readings, apart from any message or line.

// The voltage of a raw reading r (a measured word, or twice a threshold): 8.8 * r / 1023, cut
// (not rounded) to two decimals and written with the user's decimal separator. Nothing for r = 0,
// which has no voltage threshold.
struct Voltage
{
    QString text; // "4,30", "4"
    int tenths;   // the cut voltage in tenths of a volt, halves to even
};
std::optional<Voltage> voltageOf(int r);

// How the first reading suits the battery kind (CV162 "1" to "6"); any other kind is not checked.
enum class KindCheck
{
    NotChecked,
    TooLow,
    Accepted,
    TooHigh
};
KindCheck checkBatteryKind(const QString& cv162, int tenths);
// The warning text of a too-high reading for the battery kind (515 to 520).
int tooHighText(int kind);

// The state text that names a reading's tenths, or 0 when there is none.
int stateText(int tenths);

// New thresholds CV167 to CV171 from the first reading, for the battery kind (1 to 6).
struct Thresholds
{
    int lineText;  // 473 to 477: which threshold the reading anchors
    int values[5]; // CV167 (highest) to CV171
};
// `w` is the first reading, `step` CV173's step (bits 0 to 6), `offset` CV174 - CV175. Nothing
// when the tenths lie outside every band of the kind.
std::optional<Thresholds> thresholdsFor(int kind, int tenths, int w, int step, int offset);

// The whole number nearest to x, halves to the even neighbour.
int nearestEven(double x);
