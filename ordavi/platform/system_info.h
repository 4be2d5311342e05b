#pragma once

#include <QString>

class SettingsStore;

// The desktop's system-information tool: the first of a fixed set of known programs found on the
// search path; empty when none is installed.
QString systemInfoTool();

// Starts the system-information tool on its own: the program named by the setting "SysInfo" when
// it starts, else the first known tool. False when neither started.
bool startSystemInfo(const SettingsStore& settings);
