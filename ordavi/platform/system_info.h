#pragma once

class SettingsStore;

// Starts the system-information tool, detached: the program named by the setting "SysInfo" (the
// stand-in for the registry entry that names it), with no arguments. False when the setting is
// empty or the program cannot be started.
bool startSystemInfo(const SettingsStore& settings);
