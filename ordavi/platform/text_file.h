#pragma once

#include "platform/system_error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// Text files are in the Windows ANSI code page (CP1252): read accepting CR, CR LF or LF line
// ends, written with CR LF.
QString fromCp1252(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray toCp1252(const QString& text);
bool fitsCp1252(const QString& text);

// The whole text of a file, line ends included; nullopt (and the reason) when it cannot be read.
std::optional<QString> readText(const QString& path, SystemError* error = nullptr);
// The lines of a text file, without their line ends; nullopt (and the reason) when it cannot be read.
std::optional<QStringList> readTextLines(const QString& path, SystemError* error = nullptr);

// The temporary files of the writers below sit beside their target, named by this prefix and six
// random characters, so that a start after a killed write can tell them from the user's own files
// (see leftover_files.h). The name leaves the target's out: it would make a long name too long.
inline constexpr char kTemporaryPrefix[] = ".ordavi-tmp-";

// Writes to a temporary file beside the target and renames it over the target, so a failed
// write leaves the old file as it was. A failure says why the system refused it.
bool writeTextLines(const QString& path, const QStringList& lines, SystemError* error = nullptr);
// The bytes writeTextLines() writes: the lines in CP1252, each ended by CR LF.
QByteArray textFileBytes(const QStringList& lines);
bool writeFileAtomically(const QString& path, const QByteArray& contents, SystemError* error = nullptr);
// Writes several files as one: every content goes to its temporary file and every old file is kept
// under a temporary name beside it before the first rename; a rename or sync that fails puts every
// target back as it was. So a false leaves all of them as they were, a true has written all.
bool writeFilesAtomically(const QList<std::pair<QString, QByteArray>>& files, SystemError* error = nullptr);

// For writers that write the file themselves: an empty temporary file beside `path` (empty with
// the reason on failure), and the rename of such a file over `path` (the temporary file is
// removed when the rename fails). The rename is synced with its folder.
QString temporaryFileBeside(const QString& path, SystemError* error = nullptr);
bool replaceFile(const QString& temporary, const QString& path, SystemError* error = nullptr);
// Writes every byte to a descriptor, going on after an interruption: 0, or the system's error
// number of the write that failed. Unlike a buffered writer it never reports success for bytes a
// full disk did not take.
int writeAllBytes(int fd, const char* data, qsizetype size);
// Syncs a folder's entries to the disk, so that a rename in it survives a power cut.
bool syncFolderToDisk(const QString& folder, SystemError* error = nullptr);
