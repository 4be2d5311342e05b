#pragma once

#include <QString>
#include <QStringList>

struct Context;

// The printout of the CV list in memory: the heading, a line of two line breaks, then per CV
// "CV ", its number, two tabs, "Wert= ", its value, a tab and its description, from CV1 up to
// the family's last CV (139 for MV04 to MV06; 159, or 172 from firmware variant 5 on, for MV07,
// MV08 and the trailer decoder; 175 for the XT module) and never past a CV whose first column is
// empty.
QStringList printedListLines(const Context& ctx, const QString& heading);

// The prompt of the heading: message text 275 for the XT module, 274 for the vehicles.
int printHeadingPrompt(const Context& ctx);
