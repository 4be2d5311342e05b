/*
 * Builds the command lists from caption texts: commands 0 to 68 take their names from captions 134
 * to 202, and befehls_liste prefixes each name with its number.
 */
#include "dialogs/evaluation/command_list.h"

#include "app/context.h"
#include "app/texts_by_number.h"

namespace {

constexpr int kLastCommonCommand = 68;

} // namespace

QStringList commandNames(const Context& ctx)
{
    QStringList names;
    for (int k = 0; k <= kLastCommonCommand; ++k)
        names << captionText(ctx, 134 + k);
    return names;
}

QStringList befehls_liste(const Context& ctx)
{
    QStringList entries;
    const QStringList names = commandNames(ctx);
    for (int k = 0; k <= kLastCommonCommand; ++k)
        entries << QStringLiteral("%1 = ").arg(k, 2) + names[k];
    if (ctx.decoder.xt_byte477 > 0) {
        entries << QStringLiteral("69 =     ") + captionText(ctx, 989);
        entries << QStringLiteral("70 =     ") + captionText(ctx, 990);
    }
    return entries;
}
