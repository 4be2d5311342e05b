#include "form1.h"
#include "platform/serial_devices.h"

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
    Form1 window(serialDevices(), arguments.value(0));
    window.show();
    return app.exec();
}
