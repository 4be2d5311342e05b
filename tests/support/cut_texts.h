#pragma once

#include <QStringList>

class QWidget;

// The texts a window shows cut at the size it has: its title in the title bar (measured as
// titleBarWidth() does), and of every control shown on it the labels, buttons, check and option
// boxes, frame titles, tab titles, the shown combo box item, table headers and the menu bar. One
// finding per cut text, naming the control and what it needs against what it has:
//     "Text2: needs 461x84, has 425x70".
// Values that controls hold for editing, and lists and text boxes that scroll, are left out.
QStringList cutTexts(QWidget& window);
