#pragma once

#include <QStringList>

// The serial devices present on this machine (USB adapters first, then built-in ports),
// as device paths such as "/dev/ttyUSB0".
QStringList serialDevices();
