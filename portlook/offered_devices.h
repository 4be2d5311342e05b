#pragma once

#include <QStringList>

// The devices the viewer's chooser offers, the same as Ordavi's main window offers: the serial
// devices present and, when it is not among them, the device that ORDAVI_PORT names (a simulated
// interface module, or an adapter under a name of its own).
QStringList offeredDevices();
