#pragma once

#include <QString>

// The folder of the program and its data files: the executable's folder, or ORDAVI_PROGRAM_DIR
// when set (tests run from another folder).
QString programFolder();

// The path of `name` in `folder`, matched without regard to letter case; when no entry matches,
// the path with the name as given. Empty for a name that would leave the folder (see childPath).
QString findFileNoCase(const QString& folder, const QString& name);

// A file of the program folder by name, looked up without regard to letter case; empty for a
// name that would leave the folder.
QString programFile(const QString& name);

// A subfolder of the program folder (CV_listen, FS_listen, ABS_listen, EEPROM, RAM), created
// when missing; an existing one is found whatever its letter case. Empty for a name that would
// leave the program folder.
QString programSubfolder(const QString& name);

// The local form of a fixed Windows folder: "C:\" is the home folder, "C:\Ordavi\" is
// ~/Ordavi, and so on. Empty for a path with a ".." part, which could lead out of the home folder.
QString localFolderFor(const QString& windowsPath);

// `name` as a file directly inside `folder`; empty when the name is empty or would leave the
// folder (a separator, "..").
QString childPath(const QString& folder, const QString& name);

// `path` with `ending` (".mvr") added when the file name the user typed has no ending of its own
// (no "." in it), so that the file dialogs that filter by the ending list it again.
QString withEnding(const QString& path, const QString& ending);
