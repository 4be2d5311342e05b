/*
 * Checks the CP1252 conversions and the rename-based writers against real temporary folders. Each
 * case makes its own folder, and failures are checked through the SystemError the calls fill in.
 * The writer cases also check that no temporary file stays beside a target, whether the write
 * succeeded or failed.
 */
#include "platform/text_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/qstring_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

TEST(TextFile, Cp1252RoundTripKeepsUmlautsAndEuro)
{
    const QString text = QStringLiteral("Ä ö ß €");
    const QByteArray bytes = toCp1252(text);
    // € lies outside Latin-1, so it takes one of the bytes 0x80 to 0x9F, where CP1252 differs; the
    // other three characters keep their Latin-1 bytes.
    EXPECT_EQ(bytes, QByteArray("\xC4 \xF6 \xDF \x80"));
    EXPECT_EQ(fromCp1252(bytes), text);
    EXPECT_TRUE(fitsCp1252(text));
    // Ω has no CP1252 byte, so toCp1252 writes '?' in its place.
    EXPECT_FALSE(fitsCp1252(QStringLiteral("Ω")));
    EXPECT_EQ(toCp1252(QStringLiteral("Ω")), QByteArray("?"));
}

TEST(TextFile, WritesCrLfAndReadsEveryLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    ASSERT_TRUE(writeTextLines(path, {QStringLiteral("Größe"), QString(), QStringLiteral("€")}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The literal is split after \xDF because a following 'e' would be read as more hex digits of
    // that escape.
    EXPECT_EQ(file.readAll(), QByteArray("Gr\xF6\xDF"
                                         "e\r\n\r\n\x80\r\n"));
    file.close();

    // A bare CR, a bare LF and CR LF each end one line, and the unended last line is kept: four
    // lines.
    ASSERT_TRUE(writeFileAtomically(path, "a\rb\nc\r\nd"));
    const auto lines = readTextLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({"a", "b", "c", "d"}));
}

TEST(TextFile, RefusedPathsSayWhy)
{
    QTemporaryDir dir;
    SystemError error;
    EXPECT_FALSE(readTextLines(dir.filePath(QStringLiteral("missing.txt")), &error));
    EXPECT_EQ(error.fault, SystemFault::NotFound);
    // The folder opens read-only; the reader's fstat check turns it into EISDIR.
    EXPECT_FALSE(readTextLines(dir.path(), &error));
    EXPECT_EQ(error.fault, SystemFault::IsFolder);
    // mkstemp fails in the missing folder, before anything is renamed.
    EXPECT_FALSE(writeTextLines(dir.filePath(QStringLiteral("no/such/folder.txt")), {}, &error));
    EXPECT_EQ(error.fault, SystemFault::NotFound);
    // The temporary is staged in the parent folder, the rename over the folder fails with EISDIR,
    // and the staged file is removed.
    EXPECT_FALSE(writeTextLines(dir.path(), {}, &error)) << "a folder is never replaced by a file";
    EXPECT_EQ(error.fault, SystemFault::IsFolder);
}

TEST(TextFile, FailedReplaceKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.mvr"));
    ASSERT_TRUE(writeTextLines(path, {QStringLiteral("CV1 = 3")}));

    // A file-size limit makes the write fail half way, as a full disk would.
    SystemError error;
    bool written = true;
    {
        const FileSizeLimit nearlyFull(64);
        // 100 lines of 10 bytes each (8 characters plus CR LF) make 1000 bytes, far past the limit
        // of 64, so the write stops part way.
        written = writeTextLines(path, QStringList(100, QStringLiteral("CV1 = 99")), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(error.fault, SystemFault::Other) << "a cause the program has no words of its own for";
    EXPECT_FALSE(error.words.isEmpty());
    EXPECT_EQ(*readTextLines(path), QStringList({"CV1 = 3"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"saved.mvr"}));
}

// A file name may take the file system's whole 255 bytes: the temporary file beside it must not
// lengthen it, whichever writer makes it.
TEST(TextFile, NamesOfTheLongestLengthAreWritten)
{
    QTemporaryDir dir;
    // 251 + 4 = 255 bytes; the temporary's name, the prefix plus six characters, does not grow
    // with it.
    const QString longest = QString(251, QLatin1Char('a')) + QStringLiteral(".mvr");
    const QString other = QString(251, QLatin1Char('b')) + QStringLiteral(".fcr");
    ASSERT_EQ(QFile::encodeName(longest).size(), 255);
    const struct
    {
        const char* what;
        std::function<bool(SystemError*)> write;
        QStringList written;
    } cases[] = {
        {"text lines",
         [&](SystemError* error) {
             return writeTextLines(dir.filePath(longest), {QStringLiteral("CV1 = 3")}, error);
         },
         {longest}},
        {"several files as one",
         [&](SystemError* error) {
             // Two files make keepOldFile run; both targets are new, so nothing is kept.
             return writeFilesAtomically(
                 {{dir.filePath(longest), "CV1 = 3\r\n"}, {dir.filePath(other), "CV1 = 3\r\n"}}, error);
         },
         {longest, other}},
        {"a writer of its own",
         [&](SystemError* error) {
             const QString temporary = temporaryFileBeside(dir.filePath(longest), error);
             if (temporary.isEmpty())
                 return false;
             QFile file(temporary);
             return file.open(QIODevice::WriteOnly) && file.write("CV1 = 3\r\n") == 9 && file.flush() &&
                    replaceFile(temporary, dir.filePath(longest), error);
         },
         {longest}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        SystemError error;
        EXPECT_TRUE(c.write(&error)) << qPrintable(error.words);
        for (const QString& name : c.written)
            EXPECT_EQ(readTextLines(dir.filePath(name)).value_or(QStringList()),
                      QStringList{QStringLiteral("CV1 = 3")});
        // Hidden is needed because temporary names start with a dot.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.written.size());
    }
}

// Files written as one are all written, or none of them changes: a rename that fails after others
// succeeded puts the files already replaced back, and a file that did not exist goes again.
TEST(TextFile, SeveralFilesAreWrittenAllOrNone)
{
    const struct
    {
        const char* what;
        QStringList names; // written in this order; "folder" is a folder
        bool written;
    } cases[] = {
        {"all renamed", {QStringLiteral("old.fcr"), QStringLiteral("new.bcr")}, true},
        {"the last rename fails",
         {QStringLiteral("old.fcr"), QStringLiteral("new.bcr"), QStringLiteral("folder")},
         false},
        {"the first rename fails", {QStringLiteral("folder"), QStringLiteral("old.fcr")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // old.fcr exists before each case, so a failed set must give back its old content.
        ASSERT_TRUE(writeFileAtomically(dir.filePath(QStringLiteral("old.fcr")), "old\r\n"));
        // A folder as a target makes its rename fail with EISDIR.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const auto before = folderSnapshot(dir.path());
        QList<std::pair<QString, QByteArray>> files;
        for (const QString& name : c.names)
            files.append({dir.filePath(name), "new " + name.toLatin1()});

        SystemError error;
        // When the last rename fails, old.fcr and new.bcr are already replaced; putBack restores
        // old.fcr from its kept second name and unlinks new.bcr, which had not existed.
        EXPECT_EQ(writeFilesAtomically(files, &error), c.written);

        if (c.written) {
            EXPECT_EQ(folderSnapshot(dir.path()),
                      (QMap<QString, QByteArray>{{QStringLiteral("folder"), "<dir>"},
                                                 {QStringLiteral("new.bcr"), "new new.bcr"},
                                                 {QStringLiteral("old.fcr"), "new old.fcr"}}))
                << "every file written, no temporary left";
        } else {
            // When the first rename fails, nothing was renamed, so only the staged files and
            // old.fcr's kept name are removed.
            EXPECT_EQ(error.fault, SystemFault::IsFolder);
            EXPECT_EQ(folderSnapshot(dir.path()), before)
                << "every file as it was: a replaced one put back, a new one gone, no temporary left";
        }
    }
}
