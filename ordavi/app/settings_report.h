#pragma once

struct Context;

// Tells the user when settings could not be written since the last report: message 632 and where
// the settings are kept, in an OK box. A series of writes that failed is told once. Returns false
// when it told.
bool reportUnsavedSettings(Context& ctx);
