/*
 * Starts the viewer: it takes an optional device argument, reads the language setting and shows
 * one window that offers the devices found, with that device chosen first.
 */
#include "form1.h"
#include "offered_devices.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "viewer_texts.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Portlook"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the bytes that arrive on a serial port."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("device"),
                                 QStringLiteral("The serial device to choose first, e.g. /dev/ttyUSB0."));
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    // The viewer speaks the language chosen in Ordavi, from Ordavi's tables beside it.
    const SettingsStore settings;
    // value(0) is an empty string when no device is given, and Form1 then chooses the first
    // offered device.
    Form1 window(offeredDevices(), arguments.value(0),
                 viewerTextsFor(settings.value(QStringLiteral("Language")), programFolder()));
    window.show();
    return app.exec();
}
