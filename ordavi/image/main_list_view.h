#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

class MainControls;

// What an image decoder leaves on the main window, as plain data: the caller (the read-out, or
// the opening of a saved list) fills it from the window before the call and shows it afterwards.
struct MainListView
{
    struct Label
    {
        QString caption;
        bool visible = false;
    };
    struct Menu
    {
        std::optional<bool> visible; // unset: the decoder left the item as it was
        std::optional<bool> enabled;
    };

    // List1: the decoder only appends.
    QStringList lines;
    // CV_Nummer holds the entries "1" to this number.
    int cvNummerCount = 0;
    Label programmKennung; // Programm_Kennung
    Label cvZeile;         // CV_Zeile
    // Menu items by their program name ("mnu_fzg", ...).
    std::map<QString, Menu> menus;
    // The battery decoder paints the value box CV_Wert white.
    bool cvWertWhite = false;

    void add(const QString& line) { lines.append(line); }
    void showMenu(const QString& name, bool visible) { menus[name].visible = visible; }
    void enableMenu(const QString& name, bool enabled) { menus[name].enabled = enabled; }
};

// The main window's present state, which a decoder changes only in part.
MainListView currentView(const MainControls& haupt);
// Shows what a decoder left on the main window: appends the lines, and sets the CV chooser, the
// two labels, the menus and the value box's colour as the view says.
void showView(MainControls& haupt, const MainListView& view);
