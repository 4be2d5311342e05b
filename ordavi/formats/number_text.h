#pragma once

#include <QString>
#include <optional>

// Numbers as the program reads them out of texts typed by the user or stored in its files.

// The whole numbers the program keeps what it reads from its files and settings in: 16-bit
// integers. A number outside them in a file line or a setting makes that line or setting
// malformed; it is never cut down to fit.
constexpr int kLowestStoredNumber = -32768;
constexpr int kHighestStoredNumber = 32767;

// The number at the start of a text: leading blanks are skipped, then an optional sign, digits
// and a fraction; blanks between the digits are ignored. 0 when the text starts with no number.
double leadingNumber(const QString& text);

// The whole part of leadingNumber(), limited to the range of int. For typed texts, whose box
// limits them further; a number from a file or setting goes through leadingWholeNumber().
int leadingInt(const QString& text);

// The checked forms, for numbers from files and settings. Both cut a fraction off and give
// nullopt for a number outside lo..hi.

// The whole part of leadingNumber(): 0 for a text that starts with no number.
std::optional<int> leadingWholeNumber(const QString& text, int lo = kLowestStoredNumber,
                                      int hi = kHighestStoredNumber);

// The whole text as a number, blanks around it allowed; nullopt for any other text.
std::optional<int> wholeNumber(const QString& text, int lo = kLowestStoredNumber,
                               int hi = kHighestStoredNumber);

// A CV's value as the program writes it into its tables and files: a whole number, with a minus
// when negative, or with a fraction behind "." or "," (the halves of CV99, "3,5"); blanks around
// it allowed; its whole part one that the program can hold. An empty text is no value, never 0,
// and neither is any other text.
bool holdsCvValue(const QString& text);
