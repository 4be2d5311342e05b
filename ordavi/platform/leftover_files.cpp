/*
 * Clears the half-finished work that writes and unpackings leave behind, and lists the folders
 * where that work can sit. removeLeftovers checks plain files against the temporary-file pattern
 * and subfolders against the stage-folder pattern, so every other name stays. workFolders supplies
 * the folders that a start-up pass hands to it.
 */
#include "platform/leftover_files.h"

#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "platform/zip_archive.h"

#include <QDir>
#include <QRegularExpression>

void removeLeftovers(const QStringList& folders)
{
    // Exactly the names the writers make: a fixed part, then the six characters mkstemp chooses.
    // Older versions put the target's name in front; their leftovers go as well.
    static const QRegularExpression temporaryFile(
        QStringLiteral("^.*") + QRegularExpression::escape(QLatin1String(kTemporaryPrefix)) +
        QStringLiteral("[A-Za-z0-9]{6}$"));
    // The pattern is anchored at both ends: ".ordavi-unzip-abc" (three characters) stays, and so
    // does a name with text after the six.
    static const QRegularExpression stageFolder(QStringLiteral("^") +
                                                QRegularExpression::escape(QLatin1String(kUnzipStagePrefix)) +
                                                QStringLiteral("[A-Za-z0-9]{6}$"));
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // A missing folder lists no entries, so it is passed over; Hidden is needed because the
        // names begin with a dot.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (temporaryFile.match(name).hasMatch())
                QFile::remove(dir.filePath(name));
        }
        // Links are skipped, so only real folders named like a stage are removed with their
        // contents.
        for (const QString& name :
             dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            if (stageFolder.match(name).hasMatch())
                QDir(dir.filePath(name)).removeRecursively();
        }
    }
}

QStringList workFolders()
{
    QStringList folders{programFolder()};
    for (const char* name : {"CV_listen", "FS_listen", "ABS_listen", "EEPROM", "RAM"})
        folders << findFileNoCase(programFolder(), QLatin1String(name));
    // Both the update folder and the home folder are searched, since the stage of an unpacking can
    // sit inside the first or beside it.
    folders << localFolderFor(QStringLiteral("C:\\Ordavi\\")) << localFolderFor(QStringLiteral("C:\\"));
    return folders;
}
