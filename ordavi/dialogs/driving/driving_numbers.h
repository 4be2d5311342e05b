#pragma once

#include <QString>
#include <optional>

// Numbers as the driving editors take them from their boxes and positions.

// The whole number nearest to x, halves to the even neighbour (45.5 gives 46, 162.5 gives 162);
// numbers beyond the range of int give its end.
int roundHalfEven(double x);

// The whole part of x, rounded down (2.9 gives 2, -0.5 gives -1).
int wholePart(double x);

// A number typed by the user: the whole text in the user's number format, or in the program's own
// form with a point; nullopt for an empty text, a lone sign, letters and anything else.
std::optional<double> userNumber(const QString& text);

// A number as the program shows it in a message: no needless fraction digits, the user's
// decimal separator.
QString shownNumber(double x);
