#pragma once

#include <QString>

// The header line over every speed-step list (*.fcr) and brake list (*.bcr): the CV number, the
// value and the text each of their lines holds.
QString stepListHeader();

// Whether `line` is that header, also with the ";" the braking editor writes behind it: a file
// that begins so is no saved CV list, whatever its other lines hold.
bool isStepListHeader(const QString& line);
