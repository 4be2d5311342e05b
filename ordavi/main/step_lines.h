#pragma once

#include <QString>
#include <QStringList>

struct Context;

// The speed-table lines of the main list. Step k (1 to 28) is CV 98 - k. The 28 step lines stand
// together, either below the heading line of the speed table (step k on line k) or from the top
// of the list (step k on line k - 1).

// True when the list begins with the speed table's heading line.
bool startsWithStepHeading(const Context& ctx, const QStringList& lines);

// The index of step k's line in a list of that layout.
int stepLineIndex(bool heading, int step);

// A CV line's or step line's text without its pending-value marker: a line that holds "[" is cut
// three characters before it, where the marker's padding begins.
QString withoutMarker(const QString& line);

// The CV line marked with a pending value: padded with blanks to 18 minus the value's length, then
// " [", the value and "]", so that the bracket closes in column 21. An older marker goes first.
QString markedCvLine(const QString& line, const QString& value);

// The step line with a pending value appended after blanks chosen by its length (9 after 17
// characters, 7 after 18, 6 after any other length), an older marker left in place.
QString markedStepLine(const QString& line, const QString& value);

// Takes the value v of step k over into the lines: the step line ends in v instead of its old
// value (a pending-value marker and the blanks before it are dropped first), and the first line
// "CV<98 - k>..." becomes "CV<98 - k> = v".
void takeOverStepLines(const Context& ctx, QStringList& lines, int step, int value);
