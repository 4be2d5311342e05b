#include "help/help_windows.h"

#include "app/context.h"
#include "app/window_registry.h"
#include "help/anzeigen.h"
#include "help/frm_splash.h"
#include "help/suchen_index.h"
#include "help/suchen_text.h"
#include "platform/ui.h"

namespace {

// Shows a window modally; closing it in any way but its confirming action counts as a cancel.
WindowResult showModal(WindowEnv& env, QDialog& window)
{
    return WindowResult{env.ctx.ui.showModal(window) != QDialog::Accepted};
}

} // namespace

void registerHelpWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("Suchen_Index"), AfterWindow::Nothing, [](WindowEnv& env) {
        Suchen_Index window(env.ctx, env.parent);
        return showModal(env, window);
    });
    windows.addWindow(QStringLiteral("Suchen_Text"), AfterWindow::Nothing, [](WindowEnv& env) {
        Suchen_Text window(env.ctx, env.haupt, env.parent);
        return showModal(env, window);
    });
    windows.addWindow(QStringLiteral("Anzeigen"), AfterWindow::Nothing, [](WindowEnv& env) {
        Anzeigen window(env.ctx, env.haupt, env.parent);
        return showModal(env, window);
    });
    // The splash does not hold up the main window: it is shown and left to the user.
    windows.addWindow(QStringLiteral("frmSplash"), AfterWindow::Nothing, [](WindowEnv& env) {
        showSplash(env.ctx, env.parent);
        return WindowResult{};
    });
    windows.addMenuWindow(QStringLiteral("mnu_suchen_generell"), QStringLiteral("Suchen_Text"));
    windows.addMenuWindow(QStringLiteral("mnu_RCV_anzeigen"), QStringLiteral("Anzeigen"));
}
