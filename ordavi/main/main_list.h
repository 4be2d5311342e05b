#pragma once

#include <QStringList>

struct Context;

// fill_list1's lines: the 28 speed steps and a fixed selection of CVs with their current values
// (column 2), 134 lines in all, for families 0 to 8 and 80; no lines for any other family.
QStringList mainListLines(const Context& ctx);
