#include "dialogs/evaluation/evaluation_windows.h"

#include "app/window_registry.h"

void registerEvaluationWindows(WindowRegistry& windows)
{
    // Vehicle class and vehicle number; the two combined evaluations have no window and their
    // menu items stay disabled.
    for (const char* name : {"G_Receiver", "F_Receiver", "GF_Receiver", "GPF_Receiver"})
        windows.addWindow(QLatin1String(name), AfterWindow::ReadUnlessCancelled);
    windows.addMenuWindow(QStringLiteral("mnu_auswerten_G"), QStringLiteral("G_Receiver"));
    windows.addMenuWindow(QStringLiteral("mnu_auswerten_F"), QStringLiteral("F_Receiver"));
    windows.addMenuWindow(QStringLiteral("mnu_auswerten_GF"), QStringLiteral("GF_Receiver"));
    windows.addMenuWindow(QStringLiteral("mnu_auswerten_GPF"), QStringLiteral("GPF_Receiver"));
}
