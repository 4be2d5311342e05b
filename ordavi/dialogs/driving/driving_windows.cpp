#include "dialogs/driving/driving_windows.h"

#include "app/window_registry.h"

void registerDrivingWindows(WindowRegistry& windows)
{
    for (const char* name :
         {"mnu_fahrstufen", "mnu_bremsen",   "mnu_FS_CI26_1",  "mnu_FS_CI26_2",  "mnu_FS_CI46_1",
          "mnu_FS_CI46_2",  "mnu_FS_Werk",   "mnu_Eg_EigenFz", "mnu_Eg_CI26_1",  "mnu_Eg_CI26_2",
          "mnu_Eg_CI46_1",  "mnu_Eg_CI46_2", "mnu_Eg_Werk",    "mnu_Sg_EigenFz", "mnu_Sg_CI26_1",
          "mnu_Sg_CI26_2",  "mnu_Sg_CI46_1", "mnu_Sg_CI46_2",  "mnu_Sg_Werk",    "mnu_CI46",
          "mnu_CI26",       "mnu_Werk"})
        windows.addPendingCommand(QLatin1String(name));
}
