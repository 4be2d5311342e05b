#pragma once

#include <QString>

struct Context;

// How every reader takes a text out of a language-table entry. The first four characters of an
// entry are the file's line prefix and never part of the text.

// A message entry from its fifth character to its end; tabs belong to the text.
QString messageOfEntry(const QString& entry);

// A caption or menu entry from its fifth character up to the first tab found from there on.
// An entry without such a tab (a damaged file) is taken to its end rather than failing.
QString captionOfEntry(const QString& entry);

// The texts of the current language by number. A number outside its table gives the empty text.
QString messageText(const Context& ctx, int n);
QString captionText(const Context& ctx, int n);
// The menu caption without the blank that the main window's menu puts in front of it.
QString menuText(const Context& ctx, int n);

// Shows a message in an OK box; the text is also left in `meldung`, as the program assembles it there.
void showMessage(Context& ctx, const QString& text);
// Shows message text n in an OK box.
void showMessageNumber(Context& ctx, int n);
