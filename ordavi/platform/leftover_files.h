#pragma once

#include <QStringList>

// A write or an unpacking that was killed half way leaves its work behind: a temporary file beside
// the file being written (".ordavi-tmp-" and six characters, text_file.h; older versions named it
// "<name>.ordavi-tmp-" and six characters) or a stage folder beside or inside the folder being
// unpacked into (".ordavi-unzip-" and six characters, zip_archive.h). Nothing else is ever named so.

// Removes such leftovers directly inside each of the folders; everything else stays. A missing
// folder is passed over.
void removeLeftovers(const QStringList& folders);

// The folders the program writes its own files and unpacks updates into: the program folder and
// its list, EEPROM and RAM folders, the update folder ~/Ordavi, and the home folder, where the
// stage of an unpacking into ~/Ordavi sits.
QStringList workFolders();
