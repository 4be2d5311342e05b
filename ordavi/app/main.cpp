/*
 * Starts the program. It builds the Qt application, the widget UI, the settings store and the
 * shared Context, and registers an end-of-program cleanup that closes the serial port. It then
 * creates the services and the main window, which need each other. The window is handed to the
 * services and the UI only after both exist. Finally it shows the window, runs its start-up and
 * enters the event loop.
 */
#include "app/context.h"
#include "main/hauptform.h"
#include "main/program_services.h"
#include "platform/program_exit.h"
#include "platform/settings_store.h"
#include "platform/widget_ui.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ordavi"));
    QApplication::setOrganizationName(QStringLiteral("Ordavi"));

    WidgetUi ui(QStringLiteral("Ordavi"));
    SettingsStore settings;
    Context ctx(ui, settings);
    addProgramEndCleanup([&ctx] { ctx.link.MSComm1.close(); });

    ProgramServices services(ctx);
    Hauptform window(ctx, services);
    services.setWindow(&window);
    ui.setParentWindow(&window);
    window.show();
    window.startUp();
    return app.exec();
}
