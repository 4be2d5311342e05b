#pragma once

#include <QString>
#include <optional>

// Numbers as the program reads them out of texts typed by the user or stored in its files.

// The number at the start of a text: leading blanks are skipped, then an optional sign, digits
// and a fraction; blanks between the digits are ignored. 0 when the text starts with no number.
double leadingNumber(const QString& text);

// The whole part of leadingNumber(), limited to the range of int.
int leadingInt(const QString& text);

// The whole text as a number, blanks around it allowed; nullopt when it is anything else.
std::optional<double> textNumber(const QString& text);
