#include "compare/compare_windows.h"

#include "app/window_registry.h"

void registerCompareWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("Vergleichen"), AfterWindow::Nothing);
    windows.addMenuWindow(QStringLiteral("mnu_vergleichen"), QStringLiteral("Vergleichen"));
}
