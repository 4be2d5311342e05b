#include "platform/leftover_files.h"
#include "platform/text_file.h"
#include "platform/zip_archive.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/qstring_printing.h"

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

} // namespace
