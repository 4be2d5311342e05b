#pragma once

#include "platform/system_error.h"

#include <QByteArray>
#include <QString>

// ZIP archives for the update files: unpacking into a folder, and packing a file or a folder.

enum class ZipFailure
{
    None,
    NotAnArchive, // missing, unreadable or no ZIP archive at all
    Damaged,      // truncated, inconsistent, a CRC that does not match, an encrypted entry
    UnsafeEntry,  // an entry that would leave the target folder, or a symbolic link
    TooLarge,     // more unpacked bytes than the limit
    WriteFailed,  // the target or the archive cannot be written
};

struct ZipResult
{
    ZipFailure failure = ZipFailure::None;
    QString entry;     // the entry or path concerned
    SystemError cause; // why a write failed (WriteFailed)
    bool ok() const { return failure == ZipFailure::None; }
};

// The most an archive may unpack to, all entries together.
constexpr qint64 kUnzipLimitBytes = qint64(1) << 30;

// The temporary folder an archive is unpacked into (the stage) is named by this prefix and six
// random characters (see leftover_files.h).
inline constexpr char kUnzipStagePrefix[] = ".ordavi-unzip-";

// Where the stage of an unpacking into `targetFolder` (an existing folder) is made: on the target's
// own file system, as nothing can be renamed into it from another. Beside the target when its
// parent is on the same mount and can be written, so that the stage can take the target's place
// in one rename; inside the target when the target is a disk of its own (a mount point).
QString unzipStageFolder(const QString& targetFolder);

// Unpacks every entry of `archive`, with its folders, into `targetFolder` (created when missing),
// replacing files of the same name without asking. The whole archive is checked before anything is
// written: an entry whose name is absolute, names a drive or climbs out with "..", a symbolic link,
// an encrypted entry or more than `limitBytes` in all refuses it; "." parts ("./", "x/./y") name
// the folder they are in. The entries are unpacked, their CRCs checked, into the stage (see
// unzipStageFolder()), so a refused or damaged archive or a full disk leaves the target as it was.
// Then a stage beside the target, completed by the target's other content (hard links), takes the
// target's place in one rename, which a kill cannot split; where the file system cannot do that,
// and from a stage inside the target, the entries are moved in one by one. Renames are synced with
// their folders. A failed write carries the system's cause.
ZipResult unzipArchive(const QString& archive, const QString& targetFolder,
                       qint64 limitBytes = kUnzipLimitBytes);

// Whether the file at `path` is a whole ZIP archive: its central directory is found and holds
// together. A page of text, or an archive cut short, is none.
bool isZipArchive(const QString& path);

// The 22 bytes of an archive without entries: its end-of-central-directory record alone. Written
// without the archive library, which the program loads only with the update module.
inline QByteArray emptyZipArchive()
{
    QByteArray record(22, '\0');
    record[0] = 'P';
    record[1] = 'K';
    record[2] = 5;
    record[3] = 6;
    return record;
}

// Adds a file under its own name to an existing archive.
ZipResult addFileToZip(const QString& archive, const QString& file);
// Adds everything below a folder to an existing archive, named relative to the folder. Symbolic
// links are left out.
ZipResult addFolderToZip(const QString& archive, const QString& folder);
