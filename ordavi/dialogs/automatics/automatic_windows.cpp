#include "dialogs/automatics/automatic_windows.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "app/window_registry.h"
#include "dialogs/automatics/automatic_editor.h"
#include "dialogs/automatics/automatic_editor_window.h"
#include "platform/ui.h"

namespace {

WindowResult showEditor(WindowEnv& env, AutomaticKind kind)
{
    AutomaticEditorWindow window(kind, env.ctx, env.haupt, env.parent);
    return WindowResult{env.ctx.ui.showModal(window) != QDialog::Accepted};
}

// Asks with the given message and message 14, then clears the program. True when the user said Yes.
bool askAndClear(WindowEnv& env, int question)
{
    const QString text = messageText(env.ctx, question) + QStringLiteral("\r\n") + messageText(env.ctx, 14);
    if (env.ctx.ui.message(text, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    clearAutomatic(env.ctx, env.haupt);
    return true;
}

} // namespace

void registerAutomaticWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("Busautomatik"), AfterWindow::ReadAlways,
                      [](WindowEnv& env) { return showEditor(env, AutomaticKind::Bus); });
    windows.addWindow(QStringLiteral("FW_automatik"), AfterWindow::ReadAlways,
                      [](WindowEnv& env) { return showEditor(env, AutomaticKind::FireBrigade); });
    windows.addMenuWindow(QStringLiteral("mnu_bus"), QStringLiteral("Busautomatik"));
    windows.addMenuWindow(QStringLiteral("mnu_Feuerwehr_Einsatz"), QStringLiteral("FW_automatik"));
    windows.addCommand(QStringLiteral("mnu_bus_clear"), [](WindowEnv& env) { askAndClear(env, 13); });
    windows.addCommand(QStringLiteral("mnu_feuerwehr_clear"), [](WindowEnv& env) { askAndClear(env, 33); });
    windows.addCommand(QStringLiteral("mnu_feuerwehr"), [](WindowEnv& env) {
        if (askAndClear(env, 34))
            env.lese_alle_cv();
    });

    for (const char* name : {"mnu_MV07_Bus", "mnu_MV07_FW", "mnu_MV08_Bus", "mnu_MV08_FW", "mnu_MV06_Bus",
                             "mnu_MV06_FW", "mnu_MV05_Bus", "mnu_MV05_FW", "mnu_MV04_Bus_09",
                             "mnu_MV04_FW_09", "mnu_MV04_Bus_08", "mnu_MV04_FW_08"})
        windows.addPendingCommand(QLatin1String(name));
}
