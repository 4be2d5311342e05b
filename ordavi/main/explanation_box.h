#pragma once

#include "app/context.h"

#include <QString>

// The text of the explanation box for row `cv` of the explanation table, the same after choosing a
// CV and after any load that shows the selected CV: line 1, a blank line, line 2 (also when empty),
// then lines 3, 4, ... up to the first empty one; every line ends in CR LF. The lines of the
// explanation files are whole sentences, each shown on a line of its own.
QString explanationBoxText(const ExplanationTable& table, int cv);
