#include "loaders/loader_windows.h"

#include "app/window_registry.h"

void registerLoaderWindows(WindowRegistry& windows)
{
    for (const char* name :
         {"mnu_MV04", "mnu_MV04_neu", "mnu_MV05", "mnu_MV06", "mnu_MV07", "mnu_MV08", "mnu_movrix_xt_list"})
        windows.addPendingCommand(QLatin1String(name));
    windows.addWindow(QStringLiteral("standart_liste_einlesen"), AfterWindow::Nothing);
}
