#pragma once

#include "app/context.h"

#include <QList>
#include <QStringList>
#include <optional>

// Values typed for CVs that have not reached the decoder: a pending value (column 15) that differs
// from the current one (column 2). The main list shows them in square brackets, write-all writes
// them, and an exit or a list opened over them would lose them.

// The CVs with such a value, in order.
QList<int> unwrittenCvs(const CvTable& table);

// The value that waits for speed step `step` (1 to 28, CV 98 - step) as the main window shows it:
// the whole number typed or loaded for the step's CV, else one typed for a CV that the table's
// decoder keeps in the step's image byte (CV5 beside step 28, CV2 beside step 1, by the map the
// read decodes by). None where nothing waits or what waits is no whole number.
std::optional<int> valueWaitingForStep(const Context& ctx, int step);

// The value a write the program makes of CV `cv` builds on, where it sets some bits and keeps the
// others: the value that waits for the CV when that is a number, so that what the user typed goes
// out with it (the acknowledged write ends the wait); else the current value.
QString valueToBuildOn(const CvTable& table, int cv);

// Message 882 and the CVs of the taken-over steps that still wait.
QString waitingStepsText(const Context& ctx);

// Asks once, before an action that replaces the CV table, whether to go on while typed values or a
// speed table taken over in a speed-step editor wait: true when nothing waits or the user chose
// Yes, false when the user keeps them (No, the default button). On Yes the taken-over table is let
// go, so that no later read puts it back over the new table.
bool mayLoseUnwrittenValues(Context& ctx);

// Lets go of the values that wait: their pending values are emptied, so no later write-all writes
// values the user chose to lose.
void dropUnwrittenValues(CvTable& table);

// The main list as it shows what waits. Line `row` of the list with the mark of its CV: a CV line
// ("CV", the number, blanks and "=") ends in the value that waits for its CV in square brackets,
// padded so that the bracket closes in column 21, and a step line of the speed table at the top
// of the list (step k on line k below the table's heading, else on line k - 1) in the value that
// waits for CV 98 - k, after blanks chosen by its length; either loses an older mark when nothing
// waits for its CV. `heading`: the list begins with the speed table's heading. Any other line is
// returned as it is.
QString withWaitingMark(const Context& ctx, const QString& line, int row, bool heading);

// A main-list line without its marks and the blanks before them; a line that ended in "= " (no
// value) keeps that blank.
QString withoutWaitingMark(const QString& line);

// The CV line marked with `value`: an older mark goes first, then the line is padded with blanks
// to 18 minus the value's length, and " [", the value and "]" follow, so that the bracket closes
// in column 21.
QString markedCvLine(const QString& line, const QString& value);

// The step line with `value` appended after blanks chosen by its length (9 after 17 characters, 7
// after 18, 6 after any other length), an older mark left in place.
QString markedStepLine(const QString& line, const QString& value);

// Every line of a main list with the mark of its CV.
QStringList withWaitingMarks(const Context& ctx, QStringList lines);
