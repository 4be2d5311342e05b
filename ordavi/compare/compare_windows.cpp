#include "compare/compare_windows.h"

#include "app/context.h"
#include "app/window_registry.h"
#include "compare/vergleichen.h"
#include "platform/ui.h"

void registerCompareWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("Vergleichen"), AfterWindow::Nothing, [](WindowEnv& env) {
        Vergleichen window(env.ctx, env.haupt, env.parent);
        return WindowResult{env.ctx.ui.showModal(window) != QDialog::Accepted};
    });
    windows.addMenuWindow(QStringLiteral("mnu_vergleichen"), QStringLiteral("Vergleichen"));
}
