/*
 * Starts the program: sets the application and organization names and removes what interrupted
 * writes or unpackings left behind. It then builds the context from the widget UI and settings
 * store, registers all windows and shows the main window.
 */
#include "app/context.h"
#include "app/window_registry.h"
#include "main/hauptform.h"
#include "main/program_services.h"
#include "platform/leftover_files.h"
#include "platform/program_exit.h"
#include "platform/settings_store.h"
#include "platform/widget_ui.h"
#include "program/all_windows.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ordavi"));
    QApplication::setOrganizationName(QStringLiteral("Ordavi"));

    // What a write or an unpacking that was killed half way left behind goes before anything new.
    removeLeftovers(workFolders());

    WidgetUi ui(QStringLiteral("Ordavi"));
    SettingsStore settings;
    Context ctx(ui, settings);
    addProgramEndCleanup([&ctx] { ctx.link.MSComm1.close(); });

    WindowRegistry windows;
    registerAllWindows(windows);
    ProgramServices services(ctx);
    Hauptform window(ctx, services, windows);
    // Hauptform is built from the services, so the services get the window and its controls only
    // after it exists.
    services.setWindow(&window, &window.controls());
    ui.setParentWindow(&window);
    window.show();
    window.startUp();
    return app.exec();
}
