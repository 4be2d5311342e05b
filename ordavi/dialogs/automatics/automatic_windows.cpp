#include "dialogs/automatics/automatic_windows.h"

#include "app/window_registry.h"

void registerAutomaticWindows(WindowRegistry& windows)
{
    for (const char* name : {"mnu_bus", "mnu_bus_clear", "mnu_Feuerwehr_Einsatz", "mnu_feuerwehr",
                             "mnu_feuerwehr_clear", "mnu_MV07_Bus", "mnu_MV07_FW", "mnu_MV08_Bus",
                             "mnu_MV08_FW", "mnu_MV06_Bus", "mnu_MV06_FW", "mnu_MV05_Bus", "mnu_MV05_FW",
                             "mnu_MV04_Bus_09", "mnu_MV04_FW_09", "mnu_MV04_Bus_08", "mnu_MV04_FW_08"})
        windows.addPendingCommand(QLatin1String(name));
}
