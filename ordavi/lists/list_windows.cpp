/*
 * Registers the list window and the menu commands for saved vehicle lists; each command hands the
 * context and main controls of its WindowEnv to the list functions.
 */
#include "lists/list_windows.h"

#include "app/modal_window.h"
#include "link/korrektur_dialog.h"
#include "lists/change_cv_listen.h"
#include "lists/list_open.h"
#include "lists/print_command.h"
#include "lists/saved_list.h"
#include "platform/printer.h"

namespace {

OpenHooks openHooks(WindowEnv& env)
{
    OpenHooks hooks;
    hooks.lese_alle_cv = env.lese_alle_cv;
    // Opens the CV40 correction window for 40 and the CV41 window for any other number; env is
    // captured by reference, so the hooks must not outlive it.
    hooks.zeige_korrektur = [&env](int cv) {
        if (cv == 40)
            zeige_korrektur40(env.ctx, env.haupt);
        else
            zeige_korrektur41(env.ctx, env.haupt);
    };
    return hooks;
}

} // namespace

void registerListWindows(WindowRegistry& windows)
{
    addModalWindow<Change_CV_Listen>(windows, QStringLiteral("Change_CV_Listen"), AfterWindow::Nothing);
    windows.addMenuWindow(QStringLiteral("mnu_change_more_cv"), QStringLiteral("Change_CV_Listen"));
    windows.addCommand(QStringLiteral("mnu_open"),
                       [](WindowEnv& env) { mnu_open(env.ctx, env.haupt, openHooks(env)); });
    windows.addCommand(QStringLiteral("mnu_save"), [](WindowEnv& env) { mnu_save(env.ctx, env.haupt); });
    windows.addCommand(QStringLiteral("mnu_save_as"),
                       [](WindowEnv& env) { mnu_save_as(env.ctx, env.haupt); });
    windows.addCommand(QStringLiteral("mnu_FzCVdrucken"), [](WindowEnv& env) {
        // A fresh Printer is built for each run of the print command.
        Printer printer;
        mnu_FzCVdrucken(env.ctx, printer);
    });
}
