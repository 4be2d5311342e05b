/*
 * Lists serial device paths: USB and ACM adapters first, then built-in ttyS ports, each group
 * sorted by name length and then by text. A built-in entry is kept only when sysfs shows a device
 * behind it. For the serial8250 driver, the entry is also kept only when its port type is not 0.
 */
#include "platform/serial_devices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// The kernel lists ttyS0 to ttyS31 whether or not a UART sits behind them; a placeholder
// belongs to the generic 8250 driver and has no port type.
bool isRealBuiltInPort(const QString& name)
{
    const QString sys = QStringLiteral("/sys/class/tty/") + name;
    if (!QFileInfo::exists(sys + QStringLiteral("/device")))
        return false;
    const QString driver = QFileInfo(sys + QStringLiteral("/device/driver")).canonicalFilePath();
    // A driver other than serial8250 counts as a real port without its type being read.
    if (!driver.endsWith(QStringLiteral("/serial8250")))
        return true;
    QFile type(sys + QStringLiteral("/type"));
    // A type file that cannot be opened counts as no port.
    return type.open(QIODevice::ReadOnly) && type.readAll().trimmed() != "0";
}

QStringList devicesMatching(const QString& pattern)
{
    QStringList names = QDir(QStringLiteral("/dev")).entryList({pattern}, QDir::System);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Shorter names come first, so ttyUSB2 precedes ttyUSB10, which plain text order would
        // reverse.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
}

} // namespace

QStringList serialDevices()
{
    QStringList devices;
    for (const QString& pattern : {QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")}) {
        for (const QString& name : devicesMatching(pattern))
            devices << QStringLiteral("/dev/") + name;
    }
    for (const QString& name : devicesMatching(QStringLiteral("ttyS*"))) {
        if (isRealBuiltInPort(name))
            devices << QStringLiteral("/dev/") + name;
    }
    return devices;
}
