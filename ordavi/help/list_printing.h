#pragma once

#include <QStringList>

struct Context;

// Prints `lines` on the printer the user chooses in the print dialog, one printed line each in
// the printer's default font (an entry holding a CR LF prints as two lines). A cancelled dialog
// prints nothing; a failure on the way shows message 229. True when the job went to the printer.
bool printListLines(Context& ctx, const QStringList& lines);

// Four empty lines above the list, as the search windows print it.
QStringList listPrintout(const QStringList& entries);
