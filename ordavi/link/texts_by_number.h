#pragma once

#include <QString>

struct Context;

// Message text n: entry n of the message table from its fifth character on (the first four
// characters are the file's line prefix). Empty for a shorter entry or a number outside the table.
QString messageText(const Context& ctx, int n);

// Caption text n: entry n of the caption table from its fifth character up to the first tab.
// An entry without a tab is taken to its end.
QString captionText(const Context& ctx, int n);

// Shows a message in an OK box; the text is also left in `meldung`, as the program assembles it there.
void showMessage(Context& ctx, const QString& text);
// Shows message text n in an OK box.
void showMessageNumber(Context& ctx, int n);
