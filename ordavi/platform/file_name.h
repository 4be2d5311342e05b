#pragma once

#include <QString>

// The name of a file: the part of its path after the last separator of this system ('/').
QString fileNameOf(const QString& path);
