#pragma once

#include <QStringList>

class QWidget;

// The texts a user reads on a window: its title, and of every control shown on it the labels,
// buttons, check and option boxes, frame titles, tab titles, combo box items, list and table
// headers and the entries of its menus. Values that controls hold for editing (text boxes, list
// contents) are left out. Accelerator marks ("&") are removed; empty texts are left out.
QStringList visibleTexts(QWidget& window);
