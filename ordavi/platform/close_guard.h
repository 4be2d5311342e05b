#pragma once

#include <functional>

class QWidget;

// Keeps `window` open while `busy` holds: its close box does nothing then, nor does Escape where
// that closes the window. A window whose save writes a series of CVs runs it in a handler whose
// waits keep the window live; closed then, it would go while its writes go on.
void keepOpenWhile(QWidget& window, std::function<bool()> busy);
