#pragma once

#include <QString>
#include <QStringList>

struct Context;

// Waits the given seconds while the event loop keeps the windows alive (timers fire, clicks are
// handled). The time runs on a monotonic clock, so a pause across midnight ends as well. A pause
// of 0 or less returns at once.
void warte_sekunden(double sekunden);

// The number as a text of the digits 0 and 1, most significant bit first, at least 8 long: bit n
// of a value up to 255 is character 8 - n (counted from 1). 256 gives nine digits. Only the whole
// part counts; a negative number gives eight zeros.
QString bin_text(double zahl);

// The index of the first entry that starts with `prefix` (case-sensitive), also stored in
// such_index; 999 when none does, and such_index keeps its value.
int such_list_index(Context& ctx, const QStringList& entries, const QString& prefix);
