#include "platform/leftover_files.h"
#include "platform/text_file.h"
#include "platform/zip_archive.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/qstring_printing.h"
#include "tests/support/scoped_env.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Leftovers, OnlyTheWorkOfAKilledWriteOrUnpackingIsRemoved)
{
    QTemporaryDir dir;
    const auto make = [&dir](const QString& name, bool folder = false) {
        if (folder) {
            QDir(dir.path()).mkpath(name + QStringLiteral("/docs"));
            return;
        }
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    // Left by the writers themselves, as a kill would leave them.
    ASSERT_FALSE(temporaryFileBeside(dir.filePath(QStringLiteral("lok.mvr"))).isEmpty());
    QTemporaryDir stage(dir.filePath(QLatin1String(kUnzipStagePrefix) + QStringLiteral("XXXXXX")));
    stage.setAutoRemove(false);
    QDir(stage.path()).mkpath(QStringLiteral("docs"));
    // The user's own files, and names that only look alike.
    make(QStringLiteral("lok.mvr"));
    make(QStringLiteral("lok.mvr.ordavi-tmp-"));
    make(QStringLiteral("lok.mvr.ordavi-tmp-a1B2c3.bak"));
    make(QStringLiteral(".ordavi-unzip-abc"), true);
    make(QStringLiteral("Ordavi"), true);
    make(QStringLiteral("Ordavi/.ordavi-unzip-Zz99zz"), true);

    removeLeftovers({dir.path(), dir.filePath(QStringLiteral("missing"))});

    EXPECT_EQ(folderSnapshot(dir.path()).keys(),
              (QStringList{QStringLiteral(".ordavi-unzip-abc"), QStringLiteral(".ordavi-unzip-abc/docs"),
                           QStringLiteral("Ordavi"), QStringLiteral("Ordavi/.ordavi-unzip-Zz99zz"),
                           QStringLiteral("Ordavi/.ordavi-unzip-Zz99zz/docs"), QStringLiteral("Ordavi/docs"),
                           QStringLiteral("lok.mvr"), QStringLiteral("lok.mvr.ordavi-tmp-"),
                           QStringLiteral("lok.mvr.ordavi-tmp-a1B2c3.bak")}));
}

// At start-up the leftovers go from every place a write or an unpacking makes them: the temporary
// files in the folders of the lists, and the stage of an unpacking inside the update folder
// ~/Ordavi (where it sits when that folder is a disk of its own) or beside it.
TEST(Leftovers, AStartClearsThemFromTheListFoldersAndTheUpdateFolder)
{
    QTemporaryDir dir;
    const ScopedEnv home("HOME", dir.filePath(QStringLiteral("home")));
    const ScopedEnv program("ORDAVI_PROGRAM_DIR", dir.filePath(QStringLiteral("program")));
    const auto make = [&dir](const QString& path) {
        QDir().mkpath(QFileInfo(dir.filePath(path)).absolutePath());
        QFile file(dir.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    // As a killed write or unpacking leaves them.
    make(QStringLiteral("program/CV_listen/.ordavi-tmp-a1B2c3"));
    make(QStringLiteral("program/CV_listen/lok.mvr.ordavi-tmp-d4E5f6")); // named by an older version
    make(QStringLiteral("program/EEPROM/.ordavi-tmp-Zz99zz"));
    make(QStringLiteral("home/Ordavi/.ordavi-unzip-q1W2e3/docs/readme.txt"));
    make(QStringLiteral("home/.ordavi-unzip-r4T5y6/readme.txt"));
    // The user's own.
    make(QStringLiteral("program/CV_listen/lok.mvr"));
    make(QStringLiteral("home/Ordavi/readme.txt"));

    removeLeftovers(workFolders());

    QStringList files;
    for (const auto& [path, bytes] : folderSnapshot(dir.path()).asKeyValueRange()) {
        if (bytes != "<dir>")
            files << path;
    }
    EXPECT_EQ(files, (QStringList{QStringLiteral("home/Ordavi/readme.txt"),
                                  QStringLiteral("program/CV_listen/lok.mvr")}));
}

} // namespace
