/*
 * Strips the first four characters from each numbered text; captions also stop at their first tab.
 */
#include "main/message_texts.h"

QString varText(const Context& ctx, int n)
{
    return ctx.texte_var[n].mid(4);
}

QString capText(const Context& ctx, int n)
{
    const QString text = ctx.texte_cap[n].mid(4);
    const int tab = int(text.indexOf(QLatin1Char('\t')));
    // An entry "xxxxSave\tF2" gives "Save"; an entry without a tab keeps all of its text after the
    // first four characters.
    return tab < 0 ? text : text.left(tab);
}
