#include "dialogs/vehicle/vehicle_windows.h"

#include "app/context.h"
#include "app/window_registry.h"
#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/dcc_adresse.h"
#include "dialogs/vehicle/lichtfunktion.h"
#include "dialogs/vehicle/lorry.h"
#include "dialogs/vehicle/tsop.h"
#include "dialogs/vehicle/zizo_voviziz.h"
#include "platform/ui.h"

namespace {

// Shows a window modally; closing it in any way but its confirming action counts as a cancel.
template <typename Window> WindowResult showModal(WindowEnv& env, Window& window)
{
    return WindowResult{env.ctx.ui.showModal(window) != QDialog::Accepted};
}

} // namespace

void registerVehicleWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("DCC_Adresse"), AfterWindow::ReadAlways, [](WindowEnv& env) {
        DCC_Adresse window(env.ctx, env.haupt, env.parent);
        return showModal(env, window);
    });
    windows.addWindow(QStringLiteral("Blaulicht"), AfterWindow::ReadAlways, [](WindowEnv& env) {
        Blaulicht window(env.ctx, env.haupt, env.parent);
        return showModal(env, window);
    });
    windows.addWindow(QStringLiteral("Lichtfunktion"), AfterWindow::ReadAlways, [](WindowEnv& env) {
        Lichtfunktion window(env.ctx, env.haupt, env.parent);
        return showModal(env, window);
    });
    windows.addWindow(QStringLiteral("TSOP"), AfterWindow::Nothing, [](WindowEnv& env) {
        TSOP window(env.ctx, env.haupt, env.parent);
        return showModal(env, window);
    });
    // Lane control reads all CVs itself after its writes, before it closes.
    windows.addWindow(QStringLiteral("ZizoVoviziz"), AfterWindow::Nothing, [](WindowEnv& env) {
        ZizoVoviziz window(env.ctx, env.haupt, env.lese_alle_cv, env.parent);
        return showModal(env, window);
    });
    windows.addWindow(QStringLiteral("Lorry"), AfterWindow::Nothing, [](WindowEnv& env) {
        Lorry window(env.ctx, env.haupt, env.parent);
        return showModal(env, window);
    });
    windows.addMenuWindow(QStringLiteral("mnu_dcc_adresse"), QStringLiteral("DCC_Adresse"));
    windows.addMenuWindow(QStringLiteral("mnu_blaulicht"), QStringLiteral("Blaulicht"));
    windows.addMenuWindow(QStringLiteral("mnu_licht60"), QStringLiteral("Lichtfunktion"));
    windows.addMenuWindow(QStringLiteral("mnu_tsop"), QStringLiteral("TSOP"));
    windows.addMenuWindow(QStringLiteral("mnu_spur"), QStringLiteral("ZizoVoviziz"));
    windows.addMenuWindow(QStringLiteral("mnu_Lorry"), QStringLiteral("Lorry"));
}
