/*
 * Tests the program folder helpers: case-insensitive lookup, subfolder creation under a folder set
 * through ORDAVI_PROGRAM_DIR, mapping of Windows folders under home, and refusal of names that
 * would leave their folder.
 */
#include "platform/program_folder.h"
#include "tests/support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramFolder, FindsFilesWhateverTheirLetterCase)
{
    QTemporaryDir dir;
    // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(dir.filePath(QStringLiteral("CV_exp_Receiver.txt"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(findFileNoCase(dir.path(), QStringLiteral("cv_exp_receiver.txt")),
              dir.filePath(QStringLiteral("CV_exp_Receiver.txt")));
    EXPECT_EQ(findFileNoCase(dir.path(), QStringLiteral("missing.txt")),
              dir.filePath(QStringLiteral("missing.txt")));
}

TEST(ProgramFolder, SubfolderIsCreatedOnceAndFoundAgain)
{
    QTemporaryDir dir;
    // ORDAVI_PROGRAM_DIR is set so that programSubfolder works inside the temporary folder.
    const ScopedEnv programDir("ORDAVI_PROGRAM_DIR", dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("CV_Listen"));
    // The existing folder keeps its own case "CV_Listen"; FS_listen does not exist yet and is
    // created with the case given.
    EXPECT_EQ(programSubfolder(QStringLiteral("CV_listen")), dir.filePath(QStringLiteral("CV_Listen")));
    EXPECT_EQ(programSubfolder(QStringLiteral("FS_listen")), dir.filePath(QStringLiteral("FS_listen")));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("FS_listen"))).exists());
}

TEST(ProgramFolder, WindowsFoldersMapUnderHome)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(localFolderFor(QStringLiteral("C:\\")), home);
    EXPECT_EQ(localFolderFor(QStringLiteral("C:\\Ordavi\\")), home + QStringLiteral("/Ordavi"));
    EXPECT_EQ(localFolderFor(QStringLiteral("C:\\Upgrade")), home + QStringLiteral("/Upgrade"));
}

TEST(ProgramFolder, NamesFromOutsideStayInTheirFolder)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    const ScopedEnv programDir("ORDAVI_PROGRAM_DIR", program);
    EXPECT_EQ(childPath(QStringLiteral("/x"), QStringLiteral("lok.mvr")), QStringLiteral("/x/lok.mvr"));
    // Each name is empty, is "." or "..", or holds a separator, so childPath refuses it before any
    // lookup or mkpath.
    for (const char* bad : {"", ".", "..", "../lok.mvr", "a/b", "..\\lok.mvr", "/etc/passwd", "../outside"}) {
        const QString name = QString::fromLatin1(bad);
        EXPECT_TRUE(childPath(QStringLiteral("/x"), name).isEmpty()) << bad;
        EXPECT_TRUE(findFileNoCase(program, name).isEmpty()) << bad;
        EXPECT_TRUE(programFile(name).isEmpty()) << bad;
        EXPECT_TRUE(programSubfolder(name).isEmpty()) << bad;
    }
    // The "../outside" name must not have made programSubfolder create a folder next to the
    // program folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("outside"))));

    // "C:\Ordavi\..\..\etc" would climb above home once cleaned; the ".." part is refused before
    // cleanPath runs.
    for (const char* bad : {"C:\\..\\etc", "C:\\Ordavi\\..\\..\\etc", "..", "C:..\\x"})
        EXPECT_TRUE(localFolderFor(QString::fromLatin1(bad)).isEmpty()) << bad;
}
