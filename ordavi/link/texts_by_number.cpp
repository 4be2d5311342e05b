/*
 * Looks up numbered message and caption texts in the context's tables, dropping each entry's
 * four-character prefix, and shows messages through the UI.
 */
#include "link/texts_by_number.h"

#include "app/context.h"
#include "platform/ui.h"

QString messageText(const Context& ctx, int n)
{
    if (!ctx.texte_var.contains(n))
        return {};
    return ctx.texte_var[n].mid(4);
}

QString captionText(const Context& ctx, int n)
{
    if (!ctx.texte_cap.contains(n))
        return {};
    const QString text = ctx.texte_cap[n].mid(4);
    // An entry "abcdName\tmore" gives "Name".
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
}

void showMessage(Context& ctx, const QString& text)
{
    ctx.meldung = text;
    ctx.ui.message(text);
}

void showMessageNumber(Context& ctx, int n)
{
    showMessage(ctx, messageText(ctx, n));
}
