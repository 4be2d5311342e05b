#pragma once

#include <QString>

// The desktop's system-information tool: the first of a fixed set of known programs found on the
// search path; empty when none is installed.
QString systemInfoTool();

// Starts the system-information tool on its own; false when there is none or it did not start.
bool startSystemInfo();
