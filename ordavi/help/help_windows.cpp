#include "help/help_windows.h"

#include "app/modal_window.h"
#include "help/anzeigen.h"
#include "help/frm_splash.h"
#include "help/suchen_index.h"
#include "help/suchen_text.h"

void registerHelpWindows(WindowRegistry& windows)
{
    addModalWindow<Suchen_Index>(windows, QStringLiteral("Suchen_Index"), AfterWindow::Nothing);
    addModalWindow<Suchen_Text>(windows, QStringLiteral("Suchen_Text"), AfterWindow::Nothing);
    addModalWindow<Anzeigen>(windows, QStringLiteral("Anzeigen"), AfterWindow::Nothing);
    // The splash does not hold up the main window: it is shown and left to the user.
    windows.addWindow(QStringLiteral("frmSplash"), AfterWindow::Nothing, [](WindowEnv& env) {
        showSplash(env.ctx, env.parent);
        return WindowResult{};
    });
    windows.addMenuWindow(QStringLiteral("mnu_suchen_generell"), QStringLiteral("Suchen_Text"));
    windows.addMenuWindow(QStringLiteral("mnu_RCV_anzeigen"), QStringLiteral("Anzeigen"));
}
