#pragma once

#include "app/context.h"

#include <QList>

// Values typed for CVs that have not reached the decoder: a pending value (column 15) that differs
// from the current one (column 2). The main list shows them in square brackets, write-all writes
// them, and an exit or a list opened over them would lose them.

// The CVs with such a value, in order.
QList<int> unwrittenCvs(const CvTable& table);

// Asks once, before an action that would lose them, whether to go on: true when no value waits or
// the user chose Yes, false when the user keeps them (No, the default button).
bool mayLoseUnwrittenValues(Context& ctx);

// Lets go of the values that wait: their pending values are emptied, so no later write-all writes
// values the user chose to lose.
void dropUnwrittenValues(CvTable& table);
