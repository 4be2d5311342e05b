/*
 * Reads the context's numbered texts past their first four characters; captions and menus end
 * before a tab.
 */
#include "readout/numbered_texts.h"

#include "app/context.h"

namespace {

QString upToTab(const QString& text)
{
    // With no tab, indexOf gives -1 and left(-1) keeps the whole text.
    return text.left(text.indexOf(QLatin1Char('\t')));
}

} // namespace

QString messageText(const Context& ctx, int number)
{
    return ctx.texte_var[number].mid(4);
}

QString captionText(const Context& ctx, int number)
{
    return upToTab(ctx.texte_cap[number].mid(4));
}

QString menuText(const Context& ctx, int number)
{
    return upToTab(ctx.texte_mnu[number].mid(4));
}
