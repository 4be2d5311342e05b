#pragma once

#include <QString>
#include <QStringList>

struct Context;
enum class StepScale;

// The speed-table lines of the main list. Step k (1 to 28) is CV 98 - k. The 28 step lines stand
// together, either below the heading line of the speed table (step k on line k) or from the top
// of the list (step k on line k - 1).

// True when the list begins with the speed table's heading line.
bool startsWithStepHeading(const Context& ctx, const QStringList& lines);

// The index of step k's line in a list of that layout.
int stepLineIndex(bool heading, int step);

// Takes the value v of step k over into the lines: the step line ends in v instead of its old
// value (a pending-value marker and the blanks before it are dropped first), and the first line
// "CV<98 - k>..." becomes "CV<98 - k> = v".
void takeOverStepLines(const Context& ctx, QStringList& lines, int step, int value);

// Takes value v of step k over from a speed-step editor of scale `scale` into the CV table: the
// step's current value (column 2) becomes v, a value pending for it no longer waits, and the table
// counts as taken over, in that scale, with the step waiting to be written. A table taken over
// anew forgets what an earlier one left waiting.
void takeOverStep(Context& ctx, int step, int value, StepScale scale);

// The speed table as the CV table holds it, step 1 first (CV97 down to CV70, column 2). While a
// table taken over in a speed-step editor waits to be written (fahrstufen_uebernommen), these are
// the user's steps.
QStringList tableSteps(const Context& ctx);

// After a read of the decoder that a table was taken over for, `taken` being tableSteps() before
// the read: a step whose value the decoder holds now is written; every other step that still waited
// goes back into the CV table and the lines, and waits. The table stays taken over while a step is
// left to write.
void keepTakenOverSteps(Context& ctx, QStringList& lines, const QStringList& taken);
