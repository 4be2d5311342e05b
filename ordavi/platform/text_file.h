#pragma once

#include "platform/system_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Text files are in the Windows ANSI code page (CP1252): read accepting CR, CR LF or LF line
// ends, written with CR LF.
QString fromCp1252(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray toCp1252(const QString& text);
bool fitsCp1252(const QString& text);

// The lines of a text file, without their line ends; nullopt (and the reason) when it cannot be read.
std::optional<QStringList> readTextLines(const QString& path, SystemError* error = nullptr);

// Writes to a temporary file beside the target and renames it over the target, so a failed
// write leaves the old file as it was.
bool writeTextLines(const QString& path, const QStringList& lines, SystemError* error = nullptr);
bool writeFileAtomically(const QString& path, const QByteArray& contents, SystemError* error = nullptr);
