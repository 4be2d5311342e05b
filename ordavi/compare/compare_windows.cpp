/*
 * Registers the comparison as a modal window with no follow-up, and the menu item that opens it by
 * name.
 */
#include "compare/compare_windows.h"

#include "app/modal_window.h"
#include "compare/vergleichen.h"

void registerCompareWindows(WindowRegistry& windows)
{
    addModalWindow<Vergleichen>(windows, QStringLiteral("Vergleichen"), AfterWindow::Nothing);
    windows.addMenuWindow(QStringLiteral("mnu_vergleichen"), QStringLiteral("Vergleichen"));
}
