#pragma once

#include <QStringList>

class QListView;
class QWidget;

// The texts a window shows cut at the size it has: its title in the title bar (measured as
// titleBarWidth() does), and of every control shown on it the labels, buttons, check and option
// boxes, frame titles, tab titles, the shown combo box item, table headers and the menu bar. One
// finding per cut text, naming the control and what it needs against what it has:
//     "Text2: needs 461x84, has 425x70".
// Values that controls hold for editing, and lists and text boxes that scroll, are left out.
QStringList cutTexts(QWidget& window);

// The items of a list cut at its right edge: an item whose text, on one line or wrapped as the
// list wraps it, needs more room than the item has within the list's visible width. Rows below the
// bottom, which the list scrolls to, count as whole. One finding per cut item:
//     "List1 item 3: needs 830x16, has 681x16".
QStringList cutItems(QListView& list);
