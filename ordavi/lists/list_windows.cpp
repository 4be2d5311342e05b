#include "lists/list_windows.h"

#include "app/window_registry.h"

void registerListWindows(WindowRegistry& windows)
{
    for (const char* name : {"mnu_open", "mnu_save", "mnu_save_as", "mnu_FzCVdrucken", "mnu_change_more_cv"})
        windows.addPendingCommand(QLatin1String(name));
}
