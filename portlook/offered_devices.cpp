/*
 * Lists the serial devices present and appends the device named by ORDAVI_PORT when it is set and
 * not already listed.
 */
#include "offered_devices.h"

#include "platform/serial_devices.h"

QStringList offeredDevices()
{
    QStringList devices = serialDevices();
    const QString forced = qEnvironmentVariable("ORDAVI_PORT");
    if (!forced.isEmpty() && !devices.contains(forced))
        devices << forced;
    return devices;
}
