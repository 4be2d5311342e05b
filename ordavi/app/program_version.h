#pragma once

#include <QString>

struct Context;

// The program's title as its windows name it.
QString programTitle();

// The program's version as major, minor and revision number joined by points, from the build.
QString programVersion();

// The version line of the splash and about windows: caption 279, a blank and the version.
QString versionLine(const Context& ctx);
