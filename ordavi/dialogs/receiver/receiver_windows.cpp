#include "dialogs/receiver/receiver_windows.h"

#include "app/context.h"
#include "app/window_registry.h"

namespace {

// The servo set-up window of the turnout type in CV39, then the read unless it was cancelled.
void servoSetup(WindowEnv& env)
{
    const QString type = env.ctx.editor.cv_tabelle(39, 2);
    WindowResult result;
    if (type == QLatin1String("2") || type == QLatin1String("3") || type == QLatin1String("4"))
        result = env.windows.open(QStringLiteral("Servo_Setup") + type);
    if (!result.cancelled)
        env.lese_alle_cv();
}

} // namespace

void registerReceiverWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("Generell"), AfterWindow::ReadUnlessCancelled);
    windows.addWindow(QStringLiteral("Servo"), AfterWindow::ReadUnlessCancelled);
    for (const char* name :
         {"Weiche", "Servo_Setup2", "Servo_Setup3", "Servo_Setup4", "RZeit_Setup", "Toggle", "Information"})
        windows.addWindow(QLatin1String(name), AfterWindow::Nothing);

    // The set-up window hands back the evaluation the user chose: 2 by vehicle class, 4 by
    // vehicle number; its editor follows.
    windows.addCommand(QStringLiteral("mnu_RCV_generell"), [](WindowEnv& env) {
        const WindowResult result = env.windows.open(QStringLiteral("Generell"));
        if (result.value == 2)
            env.windows.runCommand(QStringLiteral("mnu_auswerten_G"));
        if (result.value == 4)
            env.windows.runCommand(QStringLiteral("mnu_auswerten_F"));
    });
    windows.addMenuWindow(QStringLiteral("mnu_RCV_Servo"), QStringLiteral("Servo"));
    windows.addCommand(QStringLiteral("mnu_RCV_weiche"), [](WindowEnv& env) {
        if (env.windows.open(QStringLiteral("Weiche")).cancelled)
            return;
        servoSetup(env);
        env.lese_alle_cv();
    });
    windows.addCommand(QStringLiteral("mnu_servo_setup"), servoSetup);
    windows.addMenuWindow(QStringLiteral("mnu_RZeit_setup"), QStringLiteral("RZeit_Setup"));
    windows.addMenuWindow(QStringLiteral("mnu_sonder_fct"), QStringLiteral("Toggle"));
    windows.addCommand(QStringLiteral("mnu_hilfe_XT"), [](WindowEnv& env) {
        if (env.ctx.editor.decoder_gelesen)
            env.windows.open(QStringLiteral("Information"));
    });

    for (const char* name : {"mnu_Pre_Licht1", "mnu_Pre_Licht2", "mnu_Pre_Licht3", "mnu_Pre_Licht4",
                             "mnu_Pre_Licht5", "mnu_Pre_Gattung1", "mnu_Pre_Gattung2", "mnu_Pre_Gattung3",
                             "mnu_Pre_Fahrzeug1", "mnu_Pre_Fahrzeug2", "mnu_Pre_Fahrzeug3", "mnu_CV_clear"})
        windows.addPendingCommand(QLatin1String(name));
}
