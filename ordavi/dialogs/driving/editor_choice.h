#pragma once

#include <QString>

struct Context;

// The window that the menu item "Fahrstufen-Tabelle" opens for the decoder the table's steps are
// written to (that of an opened list, else the one read last): the step
// editor, the speed-value editor of firmware variant 4, the chooser of a decoder that also keeps
// read-back tables (firmware 5, or a decoder up to firmware 3 whose option byte is set and whose
// CV22 has bit 5), or none (firmware 8 and later: the empty name).
QString speedEditorWindow(const Context& ctx);
