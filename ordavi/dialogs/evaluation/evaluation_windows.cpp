/*
 * Registers the two receiver evaluation editors with the window registry, one per evaluation kind,
 * and binds four menu commands to window names. Each opener builds an EvaluationEditor for its
 * kind, shows it modally through the context's ui and returns its result. Both windows are flagged
 * so that the module is read again unless that result is cancelled.
 */
#include "dialogs/evaluation/evaluation_windows.h"

#include "app/context.h"
#include "app/window_registry.h"
#include "dialogs/evaluation/evaluation_editor.h"
#include "platform/ui.h"

namespace {

WindowResult openEditor(WindowEnv& env, EvaluationKind kind)
{
    // The editor exists only for the modal run, so its result is taken before it is destroyed.
    EvaluationEditor editor(env.ctx, env.haupt, kind, env.parent);
    env.ctx.ui.showModal(editor);
    return editor.result();
}

} // namespace

void registerEvaluationWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("G_Receiver"), AfterWindow::ReadUnlessCancelled,
                      [](WindowEnv& env) { return openEditor(env, EvaluationKind::VehicleClass); });
    windows.addWindow(QStringLiteral("F_Receiver"), AfterWindow::ReadUnlessCancelled,
                      [](WindowEnv& env) { return openEditor(env, EvaluationKind::VehicleNumber); });
    // The two combined evaluations have no window; their menu items stay disabled.
    for (const char* name : {"GF_Receiver", "GPF_Receiver"})
        windows.addWindow(QLatin1String(name), AfterWindow::ReadUnlessCancelled);
    windows.addMenuWindow(QStringLiteral("mnu_auswerten_G"), QStringLiteral("G_Receiver"));
    windows.addMenuWindow(QStringLiteral("mnu_auswerten_F"), QStringLiteral("F_Receiver"));
    windows.addMenuWindow(QStringLiteral("mnu_auswerten_GF"), QStringLiteral("GF_Receiver"));
    windows.addMenuWindow(QStringLiteral("mnu_auswerten_GPF"), QStringLiteral("GPF_Receiver"));
}
