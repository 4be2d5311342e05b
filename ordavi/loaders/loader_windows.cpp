#include "loaders/loader_windows.h"

#include "app/window_registry.h"
#include "loaders/list_reload.h"
#include "loaders/standard_list_loader.h"

void registerLoaderWindows(WindowRegistry& windows)
{
    for (const LoaderMember& member : loaderMembers()) {
        windows.addCommand(member.menu, [&member](WindowEnv& env) {
            lade_standard_liste(env.ctx, env.haupt, member, env.lese_alle_cv);
        });
    }
    windows.addWindow(QStringLiteral("standart_liste_einlesen"), AfterWindow::Nothing, [](WindowEnv& env) {
        // A reload that read nothing counts as cancelled: its caller changes nothing either.
        return WindowResult{!standart_liste_einlesen(env.ctx, env.haupt)};
    });
}
