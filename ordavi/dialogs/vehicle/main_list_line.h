#pragma once

#include <QString>

class MainControls;
struct Context;

// Puts `text` in place of the first line of the main list that begins with "CV" and the number,
// and selects it; a list without such a line stays as it is.
void replaceMainListLine(Context& ctx, MainControls& haupt, int cv, const QString& text);
