/*
 * Reads numbered text entries that begin with a four-character prefix. A message is everything
 * after the prefix, and a caption is only the part up to the first tab after it. A number outside
 * a table's range gives an empty text.
 */
#include "texts/text_entries.h"

#include "app/context.h"

namespace {
constexpr int kPrefixLength = 4;

template <typename Table> QString entry(const Table& table, int n)
{
    return Table::contains(n) ? table[n] : QString();
}
} // namespace

QString messageOfEntry(const QString& entry)
{
    return entry.mid(kPrefixLength);
}

QString captionOfEntry(const QString& entry)
{
    const qsizetype tab = entry.indexOf(QLatin1Char('\t'), kPrefixLength);
    return tab < 0 ? entry.mid(kPrefixLength) : entry.mid(kPrefixLength, tab - kPrefixLength);
}

namespace texts {
QString message(const Context& ctx, int n)
{
    return messageOfEntry(entry(ctx.texte_var, n));
}

QString caption(const Context& ctx, int n)
{
    return captionOfEntry(entry(ctx.texte_cap, n));
}

QString menu(const Context& ctx, int n)
{
    return captionOfEntry(entry(ctx.texte_mnu, n));
}
} // namespace texts
