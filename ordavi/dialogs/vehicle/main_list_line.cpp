/*
 * Collects the main list's lines and looks for the one for this CV. It returns on 999, the
 * not-found index, and otherwise replaces and selects that line.
 */
#include "dialogs/vehicle/main_list_line.h"

#include "app/main_controls.h"
#include "link/helpers.h"

#include <QStringList>

void replaceMainListLine(Context& ctx, MainControls& haupt, int cv, const QString& text)
{
    QStringList lines;
    for (int i = 0; i < haupt.listCount(); ++i)
        lines << haupt.listItem(i);
    const int index = such_list_index(ctx, lines, QStringLiteral("CV%1").arg(cv));
    if (index == 999)
        return;
    haupt.replaceListItem(index, text);
    haupt.setListIndex(index);
}
