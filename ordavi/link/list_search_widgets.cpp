/*
 * Gathers the item texts of a list box or combo box, in item order, into a string list and returns
 * what the string-list overload of such_list_index finds for the prefix.
 */
#include "link/list_search_widgets.h"

#include "link/helpers.h"

#include <QComboBox>
#include <QListWidget>

int such_list_index(Context& ctx, const QListWidget& list, const QString& prefix)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return such_list_index(ctx, entries, prefix);
}

int such_list_index(Context& ctx, const QComboBox& list, const QString& prefix)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return such_list_index(ctx, entries, prefix);
}
