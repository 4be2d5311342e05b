/*
 * Builds the main menu from the flat tree of entries, where each entry's depth places it under the
 * latest open menu one level up, and finds entries again by object name. Captions are stored with
 * '&' doubled, so Qt shows the character instead of making a mnemonic, and they are read back with
 * the doubling undone.
 */
#include "texts/main_menu.h"

#include "texts/language_menu.h"
#include "texts/menu_tree.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace {
// open holds the latest menu of each depth. An entry at depth d goes into open[d - 1], or onto the
// bar at depth 0.
QAction* addEntry(QMenuBar& bar, std::vector<QMenu*>& open, const MenuEntry& entry, bool hasSubmenu)
{
    const QString name = QString::fromLatin1(entry.name);
    const QString caption = QString::fromUtf8(entry.caption);
    QMenu* parent = entry.depth == 0 ? nullptr : open[entry.depth - 1];
    QAction* action = nullptr;
    if (hasSubmenu) {
        auto* menu = new QMenu(parent ? static_cast<QWidget*>(parent) : &bar);
        menu->setObjectName(name);
        action = menu->menuAction();
        if (parent)
            parent->addMenu(menu);
        else
            bar.addMenu(menu);
        // Shrinking or growing open to this depth forgets any deeper menus, so the following
        // deeper entries go under this new menu.
        open.resize(entry.depth + 1);
        open[entry.depth] = menu;
    } else if (entry.flags & MenuEntry::Separator) {
        action = parent->addSeparator();
    } else {
        action = parent ? parent->addAction(QString()) : bar.addAction(QString());
    }
    // The menu action carries the name as well, so findChild<QAction*> finds a submenu's entry as
    // well as its QMenu.
    action->setObjectName(name);
    if (!(entry.flags & MenuEntry::Separator))
        setMenuCaption(*action, caption);
    if (*entry.shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    // Qt reports a hidden action as disabled; the stored enabled state returns when it is shown.
    action->setEnabled(!(entry.flags & MenuEntry::Disabled));
    action->setVisible(!(entry.flags & MenuEntry::Hidden));
    return action;
}
} // namespace

void buildMainMenu(QMenuBar& bar)
{
    const auto tree = mainMenuTree();
    std::vector<QMenu*> open;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        // An entry opens a submenu exactly when the next entry is deeper. The last entry never
        // opens one.
        const bool hasSubmenu = i + 1 < tree.size() && tree[i + 1].depth > tree[i].depth;
        addEntry(bar, open, tree[i], hasSubmenu);
    }
}

void installMainMenu(Context& ctx, QMainWindow& form, const std::function<void()>& languageChanged)
{
    buildMainMenu(*form.menuBar());
    connectLanguageMenu(ctx, form, languageChanged);
}

QAction* menuEntry(const QObject& form, const QString& name)
{
    return form.findChild<QAction*>(name);
}

void setMenuCaption(QAction& entry, const QString& caption)
{
    QString shown = caption;
    // replace works on the copy, so "A & B" is shown as "A && B" and Qt displays a single '&'.
    entry.setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QString menuCaption(const QAction& entry)
{
    return entry.text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}
