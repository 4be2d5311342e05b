#pragma once

#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenuBar;
class QObject;
struct Context;

// Builds the main window's menu tree onto its menu bar, with the stored German captions,
// hidden and disabled states and shortcuts. Every entry is a QAction whose object name is the
// entry's program name (mnu_open, ...); an entry that opens a submenu is that QMenu's menu
// action, and the QMenu carries the same name.
void buildMainMenu(QMenuBar& bar);

// The menu tree on the window's menu bar with the language menu working; after a change of
// language `languageChanged` (when given) lets the window show its texts anew.
void installMainMenu(Context& ctx, QMainWindow& form, const std::function<void()>& languageChanged = {});

// A menu entry of the window by its program name; nullptr when there is none.
QAction* menuEntry(const QObject& form, const QString& name);

// Menu captions are shown as written: an '&' is a character, not the mark of a mnemonic.
void setMenuCaption(QAction& entry, const QString& caption);
QString menuCaption(const QAction& entry);
