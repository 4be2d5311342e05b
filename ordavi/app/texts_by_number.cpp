/*
 * Reads numbered texts from the context's three language tables and drops each entry's
 * four-character line prefix. Captions and menu items also end at the first tab. Messages are
 * shown through the UI, and the latest one is kept in ctx.texts.meldung.
 */
#include "app/texts_by_number.h"

#include "app/context.h"
#include "platform/ui.h"

namespace {
constexpr int kPrefixLength = 4;

template <typename Table> QString entry(const Table& table, int n)
{
    // Checking the range first turns an unknown number into an empty text instead of the
    // out_of_range throw of operator[].
    return Table::contains(n) ? table[n] : QString();
}
} // namespace

QString messageOfEntry(const QString& entry)
{
    return entry.mid(kPrefixLength);
}

QString captionOfEntry(const QString& entry)
{
    // The search starts after the prefix, so a tab inside it ends nothing. For "0001Text\tcomment"
    // the tab at 8 gives mid(4, 4) = "Text".
    const qsizetype tab = entry.indexOf(QLatin1Char('\t'), kPrefixLength);
    return tab < 0 ? entry.mid(kPrefixLength) : entry.mid(kPrefixLength, tab - kPrefixLength);
}

QString messageText(const Context& ctx, int n)
{
    return messageOfEntry(entry(ctx.texts.texte_var, n));
}

QString captionText(const Context& ctx, int n)
{
    return captionOfEntry(entry(ctx.texts.texte_cap, n));
}

QString menuText(const Context& ctx, int n)
{
    return captionOfEntry(entry(ctx.texts.texte_mnu, n));
}

void showMessage(Context& ctx, const QString& text)
{
    // Stored before the box opens, so meldung holds the text while it is shown.
    ctx.texts.meldung = text;
    ctx.ui.message(text);
}

void showMessageNumber(Context& ctx, int n)
{
    showMessage(ctx, messageText(ctx, n));
}
