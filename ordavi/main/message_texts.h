#pragma once

#include "app/context.h"

#include <QString>

// Numbered texts of the current language as the main window uses them.

// Message text n: its entry from the fifth character on.
QString varText(const Context& ctx, int n);

// Caption text n: its entry from the fifth character up to the first tab.
QString capText(const Context& ctx, int n);
