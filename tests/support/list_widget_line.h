#pragma once

#include <QListWidget>
#include <QString>

// Line `row` of a list widget; a list too short for it gives a text that names the missing line, so
// that the case fails on it instead of ending the test program.
inline QString lineOf(const QListWidget& list, int row)
{
    const QListWidgetItem* item = list.item(row);
    return item ? item->text() : QStringLiteral("<the list has no line %1>").arg(row);
}
