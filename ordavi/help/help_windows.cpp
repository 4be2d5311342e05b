#include "help/help_windows.h"

#include "app/window_registry.h"

void registerHelpWindows(WindowRegistry& windows)
{
    for (const char* name : {"Suchen_Index", "Suchen_Text", "Anzeigen", "frmSplash"})
        windows.addWindow(QLatin1String(name), AfterWindow::Nothing);
    windows.addMenuWindow(QStringLiteral("mnu_suchen_generell"), QStringLiteral("Suchen_Text"));
    windows.addMenuWindow(QStringLiteral("mnu_RCV_anzeigen"), QStringLiteral("Anzeigen"));
}
