#pragma once

#include <QString>

struct Context;

// The memory layout a saved list's trailer names: the number of the message text (299 or 298)
// whose text `name` is, in the language loaded or in that of any other language file of the
// program folder, since a list keeps the name in the language it was saved in. 0 when no language
// names a layout so, also for an empty name.
int layoutNamed(const Context& ctx, const QString& name);
