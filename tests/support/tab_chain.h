#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// The Tab key in a shown, active window, as a user presses it.

// The controls the user types into or chooses with, in the order Tab goes through them from
// where the window puts the focus when it opens (its first control when it puts it nowhere):
// boxes, check and option boxes, combo boxes, lists, tables, sliders, tab strips. Buttons and
// read-only texts, which take nothing, are left out. A test failure when a control keeps Tab to
// itself for good (a text box taking it as a character, a table going round its cells) or Tab
// does not come back round to where it started.
QList<QWidget*> tabChain(QWidget& window);

// The same controls in reading order: top to bottom, then left to right, the controls whose
// middles lie within half a control's height of each other counting as one row. A frame is read
// whole where it stands, its own controls in reading order.
QList<QWidget*> inReadingOrder(const QList<QWidget*>& controls, QWidget& window);

// The object names of the controls, for comparing chains.
QStringList namesOf(const QList<QWidget*>& controls);
