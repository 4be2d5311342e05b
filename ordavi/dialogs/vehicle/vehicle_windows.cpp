#include "dialogs/vehicle/vehicle_windows.h"

#include "app/window_registry.h"

void registerVehicleWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("Blaulicht"), AfterWindow::ReadAlways);
    windows.addWindow(QStringLiteral("Lichtfunktion"), AfterWindow::ReadAlways);
    for (const char* name : {"TSOP", "ZizoVoviziz", "Lorry"})
        windows.addWindow(QLatin1String(name), AfterWindow::Nothing);
    windows.addMenuWindow(QStringLiteral("mnu_blaulicht"), QStringLiteral("Blaulicht"));
    windows.addMenuWindow(QStringLiteral("mnu_licht60"), QStringLiteral("Lichtfunktion"));
    windows.addMenuWindow(QStringLiteral("mnu_tsop"), QStringLiteral("TSOP"));
    windows.addMenuWindow(QStringLiteral("mnu_spur"), QStringLiteral("ZizoVoviziz"));
    windows.addMenuWindow(QStringLiteral("mnu_Lorry"), QStringLiteral("Lorry"));
    windows.addPendingCommand(QStringLiteral("mnu_dcc_adresse"));
}
