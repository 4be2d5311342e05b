/*
 * Reads the two labels and the CV chooser's count from the main window into a MainListView, and
 * writes a view back, appending its lines and applying only what the view holds.
 */
#include "image/main_list_view.h"

#include "app/main_controls.h"

MainListView currentView(const MainControls& haupt)
{
    MainListView view;
    view.cvNummerCount = haupt.cvNummerCount();
    view.programmKennung = {haupt.caption(MainControl::Programm_Kennung),
                            haupt.isVisible(MainControl::Programm_Kennung)};
    view.cvZeile = {haupt.caption(MainControl::CV_Zeile), haupt.isVisible(MainControl::CV_Zeile)};
    return view;
}

void showView(MainControls& haupt, const MainListView& view)
{
    for (const QString& line : view.lines)
        haupt.addListItem(line);
    // The chooser's count is only set when it differs, so an unchanged chooser is left untouched.
    if (view.cvNummerCount != haupt.cvNummerCount())
        haupt.setCvNummerCount(view.cvNummerCount);
    haupt.setCaption(MainControl::Programm_Kennung, view.programmKennung.caption);
    haupt.setVisible(MainControl::Programm_Kennung, view.programmKennung.visible);
    haupt.setCaption(MainControl::CV_Zeile, view.cvZeile.caption);
    haupt.setVisible(MainControl::CV_Zeile, view.cvZeile.visible);
    for (const auto& [name, menu] : view.menus) {
        // An unset optional leaves that menu item's visibility or enabled state as the window had
        // it.
        if (menu.visible)
            haupt.setMenuVisible(name, *menu.visible);
        if (menu.enabled)
            haupt.setMenuEnabled(name, *menu.enabled);
    }
    // With the flag false the colour of CV_Wert is not touched.
    if (view.cvWertWhite)
        haupt.setBackColor(MainControl::CV_Wert, 0xFFFFFF);
}
