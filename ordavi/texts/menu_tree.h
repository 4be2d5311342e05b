#pragma once

#include <span>

// One entry of the main window's menu tree as the window is created. Entries are listed in
// menu-bar order with each submenu's entries right after their parent, one level deeper.
struct MenuEntry
{
    enum Flags
    {
        Separator = 1,
        Hidden = 2,
        Disabled = 4,
    };

    int depth;           // 0 on the menu bar
    const char* name;    // the entry's program name, its object name
    int text;            // its menu caption number in texte_mnu; 0 keeps the stored caption
    const char* caption; // the stored German caption (UTF-8); empty for separators
    int flags;
    const char* shortcut; // empty for none
};

// The whole tree: 148 entries, eleven of them on the menu bar.
std::span<const MenuEntry> mainMenuTree();
