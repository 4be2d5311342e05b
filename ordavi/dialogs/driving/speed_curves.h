#pragma once

#include <array>

// The curves that fill all 28 steps of a speed table at once. A position is a square's height on
// the editor's value scale, kept in single precision as the squares keep it; element 0 is step 1.
using StepPositions = std::array<float, 28>;

// A straight table from `first` (step 1) to `last` (step 28). The increment is added step by step
// to the stored position of the step before, so the rounding of each stored sum carries on.
StepPositions straightTable(double first, double last);

// Straight from E1 to E14 over 13 steps, then from E14 to E28 over 14 steps. Step 14 is where the
// first run ends, step 15 starts again from the entry E14.
StepPositions threePointTable(double e1, double e14, double e28);

// The rising curve e^X - e^-X from E1 towards E28, its increment searched so that the curve just
// reaches E28; step 28 is held at E28 and step 27 smoothed halfway between steps 26 and 28.
StepPositions logTable(double e1, double e28);

// The point mirror of the rising curve: steep at first, flat towards E28; step 2 is smoothed
// halfway between steps 1 and 3.
StepPositions expoTable(double e1, double e28);

// The largest raise that the raised table allows between `start` and `top`.
int raiseLimit(int start, int top);

// A table from `start` that runs below the straight line to `top - raise` over steps 1 to 26 (each
// step cut to a whole number), then rises to `top` in two steps: step 27 halfway, step 28 at top.
StepPositions raisedTable(int start, int top, int raise);
