#pragma once

#include <QString>

struct Context;

// Writes a maintenance-log entry into the decoder: "%", then "EWX" (the entry line begins with
// "0": the log header) or "EWB" (a log entry), then the data frame with its check byte. The long
// frame (wartung_lang) carries the header address and six characters of `eintragText`, the short
// one the day, month and two-digit year of a date "DD.MM.YYYY"; both end with the two characters
// of wartung_zusatz. A text that does not fit its frame is refused with message 573 and nothing is
// sent; a decoder of another kind than the one the CV table belongs to gets nothing after its
// identification (the box of the single write). A failed line or another decoder leaves the rest
// of the step out (lineFailedInStep, link/schreibe_cv.h). Returns true when the decoder
// acknowledged the entry.
bool wartung_schreiben(Context& ctx, const QString& eintragZeile, const QString& eintragText);
