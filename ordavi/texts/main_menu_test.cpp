/*
 * Tests the stored menu tree and the menu built from it. It covers the tree's counts, its unique
 * names and numbers and its depth rule, the fields of sample entries, the built bar and submenus,
 * the shortcuts, and how '&' in captions is handled.
 */
#include "texts/main_menu.h"
#include "texts/menu_tree.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(MenuTree, HoldsEveryEntryOnceWithItsMenuCaptionNumber)
{
    const auto tree = mainMenuTree();
    // The tree holds 148 entries: 11 on the bar, 17 separators, and 130 distinct numbers above 0.
    EXPECT_EQ(tree.size(), 148u);
    std::set<std::string> names;
    std::set<int> numbers;
    int topLevel = 0, separators = 0;
    int depth = 0;
    for (const MenuEntry& entry : tree) {
        // Names must be unique, because menuEntry finds an entry by name with findChild and a
        // duplicate would hide the other one.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        // Depth may rise by at most one from the entry before, which buildMainMenu needs in order
        // to find the parent in its list of open menus.
        EXPECT_LE(entry.depth, depth + 1) << entry.name;
        depth = entry.depth;
        topLevel += entry.depth == 0;
        separators += (entry.flags & MenuEntry::Separator) != 0;
        if (entry.text > 0) {
            EXPECT_TRUE(numbers.insert(entry.text).second) << entry.name;
        }
    }
    EXPECT_EQ(topLevel, 11);
    EXPECT_EQ(separators, 17);
    EXPECT_EQ(numbers.size(), 130u);
    // The numbers the menu leaves out; the files keep lines for them all the same.
    std::set<int> unused;
    // Of the menu numbers 1 to 127, exactly these 13 have no entry; the numbers 176 to 191 all
    // have one.
    for (int n = 1; n <= 127; ++n) {
        if (!numbers.count(n))
            unused.insert(n);
    }
    EXPECT_EQ(unused, (std::set<int>{11, 25, 28, 31, 47, 54, 61, 66, 68, 69, 70, 71, 79}));
    // The entries that once kept their stored German caption in every language.
    for (int n = 176; n <= 191; ++n)
        EXPECT_TRUE(numbers.count(n)) << n;
}

// Every field of an entry as the tree gives it: the depth, flags and shortcut, a caption with
// blanks at its end, a separator and the version without a number.
TEST(MenuTree, EntriesCarryTheirFields)
{
    const struct
    {
        const char* name;
        int depth, text;
        const char* caption;
        int flags;
        const char* shortcut;
    } cases[] = {
        {"mnu_datei", 0, 1, "Datei", 0, ""},
        {"mnu_open", 2, 3, "Abgespeicherte Liste", 0, "Ctrl+A"},
        {"mnu_MV04_neu", 2, 8, "MV04 Liste ab Januar 2009", MenuEntry::Hidden | MenuEntry::Disabled, ""},
        {"mnu_space20", 1, 0, "", MenuEntry::Separator | MenuEntry::Hidden, ""},
        {"mnu_CV", 0, 32, "CV    ", 0, ""},
        {"mnu_fahrstufen", 1, 36, "Fahrstufen-Tabelle", MenuEntry::Disabled, "Ctrl+F"},
        {"mnu_Pre_Fahrzeug3", 3, 179, "Dreiwege Weiche Fahrzeug # 3 links, Fahrzeug # 4 rechts", 0, ""},
        {"mnu_franz", 1, 187, "Französisch", 0, ""},
        {"mnu_version", 0, 0, "R07_30", 0, ""},
    };
    // Each sample is looked up by name, and every field must match, including the trailing blanks
    // in the caption "CV    ".
    const auto tree = mainMenuTree();
    for (const auto& c : cases) {
        const auto entry = std::find_if(tree.begin(), tree.end(),
                                        [&c](const MenuEntry& e) { return std::string(e.name) == c.name; });
        ASSERT_NE(entry, tree.end()) << c.name;
        EXPECT_EQ(entry->depth, c.depth) << c.name;
        EXPECT_EQ(entry->text, c.text) << c.name;
        EXPECT_EQ(std::string(entry->caption), c.caption) << c.name;
        EXPECT_EQ(entry->flags, c.flags) << c.name;
        EXPECT_EQ(std::string(entry->shortcut), c.shortcut) << c.name;
    }
}

TEST(MainMenu, BuildsTheStoredTreeFindableByProgramName)
{
    QMainWindow form;
    buildMainMenu(*form.menuBar());

    for (const MenuEntry& entry : mainMenuTree()) {
        QAction* action = menuEntry(form, QString::fromLatin1(entry.name));
        ASSERT_NE(action, nullptr) << entry.name;
        EXPECT_EQ(action->isVisible(), !(entry.flags & MenuEntry::Hidden)) << entry.name;
        // A hidden action reports itself as disabled, so it is made visible before its enabled
        // state is compared.
        action->setVisible(true); // a hidden action always reports itself disabled
        EXPECT_EQ(action->isEnabled(), !(entry.flags & MenuEntry::Disabled)) << entry.name;
        EXPECT_EQ(action->isSeparator(), bool(entry.flags & MenuEntry::Separator)) << entry.name;
        EXPECT_EQ(menuCaption(*action), QString::fromUtf8(entry.caption)) << entry.name;
    }

    QStringList bar;
    // Only depth-0 entries sit on the bar, and they appear in tree order.
    for (QAction* action : form.menuBar()->actions())
        bar << action->objectName();
    EXPECT_EQ(bar,
              (QStringList{"mnu_datei", "mnu_CV", "mnu_Receiver", "mnu_fzg", "mnu_suchen", "mnu_vergleichen",
                           "mnu_wartung", "mnu_Sprache", "mnu_upgrade", "mnu_help", "mnu_version"}));
    // mnu_vergleichen is on the bar as a plain action with no menu.
    EXPECT_EQ(menuEntry(form, QStringLiteral("mnu_vergleichen"))->menu(), nullptr);

    // Lists a submenu's actions by name. mnu_erkennen's 14 are counted the same way, separators
    // included.
    const auto parentOf = [&form](const char* name) {
        QMenu* menu = form.findChild<QMenu*>(QString::fromLatin1(name));
        QStringList children;
        for (QAction* action : menu->actions())
            children << action->objectName();
        return children;
    };
    EXPECT_EQ(parentOf("mnu_upgrade"), (QStringList{"mnu_unzip", "mnu_download", "mnu_Firmware"}));
    EXPECT_EQ(parentOf("mnu_Pre_FzNummer"),
              (QStringList{"mnu_Pre_Fahrzeug1", "mnu_Pre_Fahrzeug2", "mnu_Pre_Fahrzeug3"}));
    EXPECT_EQ(parentOf("mnu_erkennen").size(), 14);
    EXPECT_EQ(parentOf("mnu_servo"), (QStringList{"mnu_servo1", "mnu_servo2"}));
    EXPECT_TRUE(parentOf("mnu_fzg").contains(QStringLiteral("mnu_servo")));

    const std::pair<const char*, const char*> shortcuts[] = {
        {"mnu_open", "Ctrl+A"},        {"mnu_save", "Ctrl+S"},       {"mnu_save_as", "Ctrl+U"},
        {"mnu_exit", "Ctrl+X"},        {"mnu_fahrstufen", "Ctrl+F"}, {"mnu_reset", "Ctrl+R"},
        {"mnu_FzCVdrucken", "Ctrl+D"},
    };
    int withShortcut = 0;
    // Counts every action in the window that has a shortcut, so exactly the seven entries listed
    // carry one.
    for (QAction* action : form.findChildren<QAction*>())
        withShortcut += !action->shortcut().isEmpty();
    EXPECT_EQ(withShortcut, 7);
    for (const auto& [name, keys] : shortcuts) {
        EXPECT_EQ(menuEntry(form, QString::fromLatin1(name))->shortcut(),
                  QKeySequence(QString::fromLatin1(keys)))
            << name;
    }
}

TEST(MainMenu, ShowsAnAmpersandAsWritten)
{
    QAction action;
    // The caption is stored with '&' doubled, and menuCaption gives back the text exactly as it
    // was written.
    setMenuCaption(action, QStringLiteral(" Bremsen & Beschleunigen"));
    EXPECT_EQ(action.text(), QStringLiteral(" Bremsen && Beschleunigen"));
    EXPECT_EQ(menuCaption(action), QStringLiteral(" Bremsen & Beschleunigen"));
}
