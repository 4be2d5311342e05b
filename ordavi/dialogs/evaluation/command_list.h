#pragma once

#include <QStringList>

struct Context;

// The function commands of the receiver module, 0 to 70. A command's position in a list is its
// number.

// befehls_liste of the command pickers: " 0 = " to "68 = " and the command's name, then
// "69 =     " and "70 =     " with theirs when the module read last offers them (xt_byte477 > 0).
QStringList befehls_liste(const Context& ctx);

// The names of commands 0 to 68 alone, as the battery dialog lists them.
QStringList commandNames(const Context& ctx);
