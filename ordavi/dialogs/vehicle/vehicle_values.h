#pragma once

#include <QString>
#include <optional>

struct Context;

// How the vehicle dialogs read numbers out of the CV table and out of what the user typed.

// The current value of a CV as a whole number (the fraction cut off). An empty or non-numeric
// text, as the table holds before any decoder was read, counts as 0.
int cvWhole(const Context& ctx, int cv);

// The text as a whole number, blanks around it allowed; nullopt for an empty text, a fraction,
// a letter anywhere or a number beyond the range of int.
std::optional<int> typedWholeNumber(const QString& text);
