/*
 * Tests unpacking into a folder, the choice of stage folder and packing, with real archives
 * written by libzip into temporary folders. The Unzip fixture gives each test a fresh target
 * folder holding readme.txt and sub/keep.txt, with the archive path beside it. The tests compare
 * folderSnapshot() of the target before and after each call. They then list the target's parent to
 * show that no stage folder is left behind. Archives are written stored, not compressed, so that a
 * test can find and change the payload bytes to spoil a CRC. The mount-point test runs only where
 * /dev/shm is a writable mount of its own.
 */
#include "platform/zip_archive.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_snapshot.h"

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

// One entry for writeZip: a raw name, the content, and whether the entry is marked as a Unix
// symbolic link, whose target is then the content.
struct TestEntry
{
    const char* name;
    QByteArray data; // a folder when the name ends with "/"
    bool link = false;
};

// Writes an archive of stored (uncompressed) entries, so that a test can find and spoil their bytes.
void writeZip(const QString& path, const QList<TestEntry>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE replaces whatever an earlier case wrote at the same path, so a loop can reuse
    // one archive file.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // An ASSERT in a void helper returns only from the helper; the calling test goes on, with the
    // failure recorded.
    ASSERT_NE(archive, nullptr);
    for (const TestEntry& entry : entries) {
        const QByteArray name(entry.name);
        zip_int64_t index;
        if (name.endsWith('/')) {
            // A name ending in "/" becomes a folder entry without data.
            index = zip_dir_add(archive, name.constData(), 0);
        } else {
            // A freep of 0 leaves the bytes owned by the caller's entries list, which must stay
            // alive until zip_close below.
            zip_source_t* source =
                zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
            index = zip_file_add(archive, name.constData(), source, 0);
            // Stored, not deflated, so the payload appears byte for byte in the file and
            // spoilPayload can find it with indexOf.
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        }
        ASSERT_GE(index, 0) << entry.name;
        // The Unix external attributes keep the file mode in their upper 16 bits, and S_IFLNK
        // there marks the entry as a symbolic link, which unzipArchive must refuse.
        if (entry.link)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // zip_close is where the archive is written; a nonzero result means the file cannot be used by
    // the test.
    ASSERT_EQ(zip_close(archive), 0);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty bytes, on which spoilPayload's indexOf then
    // fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed when the QFile goes out of scope at the end of the helper.
    file.write(bytes);
}

class Unzip : public ::testing::Test
{
  protected:
    // Each test starts with one file the archives replace (readme.txt) and one they never name
    // (sub/keep.txt), so both replacing and keeping can be checked.
    Unzip()
    {
        QDir(root.path()).mkpath(QStringLiteral("Ordavi/sub"));
        writeFile(target(QStringLiteral("readme.txt")), "old readme");
        writeFile(target(QStringLiteral("sub/keep.txt")), "kept");
    }

    // With no name, the target folder itself; otherwise a path inside it.
    QString target(const QString& name = {}) const
    {
        return name.isEmpty() ? root.filePath(QStringLiteral("Ordavi"))
                              : root.filePath(QStringLiteral("Ordavi/") + name);
    }
    // The archive lies in the same parent that the tests list for leftover stage folders, so it is
    // expected there.
    QString archive() const { return root.filePath(QStringLiteral("update.zip")); }

    // Deleted with all its content when the fixture is destroyed, so each test gets a fresh root.
    QTemporaryDir root;
};

TEST_F(Unzip, EntriesArriveWithTheirFoldersAndReplaceFilesOfTheSameName)
{
    // "." parts name the folder they stand in.
    writeZip(archive(), {{"./", {}},
                         {"readme.txt", "new readme"},
                         {"docs/", {}},
                         {"./docs/./en/manual.txt", "manual"},
                         {"sub/b.txt", "b"}});

    const ZipResult result = unzipArchive(archive(), target());

    ASSERT_TRUE(result.ok()) << qPrintable(result.entry) << ": " << qPrintable(result.cause.words);
    // Entries merge with what is there: sub/keep.txt stays, readme.txt is overwritten, and
    // "./docs/./en/manual.txt" lands at docs/en/manual.txt; the "./" entry adds nothing.
    EXPECT_EQ(folderSnapshot(target()),
              (QMap<QString, QByteArray>{{QStringLiteral("readme.txt"), "new readme"},
                                         {QStringLiteral("sub"), "<dir>"},
                                         {QStringLiteral("sub/keep.txt"), "kept"},
                                         {QStringLiteral("sub/b.txt"), "b"},
                                         {QStringLiteral("docs"), "<dir>"},
                                         {QStringLiteral("docs/en"), "<dir>"},
                                         {QStringLiteral("docs/en/manual.txt"), "manual"}}));
    // Only the target and the archive remain in the parent, so the stage made beside the target
    // was renamed into place or removed.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Ordavi"), QStringLiteral("update.zip")}));
}

TEST_F(Unzip, RefusedOrDamagedArchivesLeaveTheTargetByteIdentical)
{
    // Long and unlikely to occur elsewhere in the file, so indexOf finds the stored entry data
    // itself.
    const QByteArray payload = "0123456789abcdef-payload-to-spoil";
    const auto spoilPayload = [&](const QString& path) {
        QByteArray bytes = readFile(path);
        const qsizetype at = bytes.indexOf(payload);
        ASSERT_GE(at, 0);
        // One changed byte leaves the archive's structure whole but breaks the entry's CRC, so
        // only the data check can notice it.
        bytes[at + 3] = 'X';
        writeFile(path, bytes);
    };
    // Cutting 30 bytes removes more than the 22-byte end record, so the central directory can no
    // longer be found as written.
    const auto truncate = [&](const QString& path) { writeFile(path, readFile(path).chopped(30)); };
    const struct
    {
        const char* what;
        QList<TestEntry> entries;
        std::function<void(const QString&)> spoil;
        ZipFailure failure;
        // Passed as limitBytes: in "too large", readme.txt (3 bytes) and big.bin (64) unpack to 67
        // bytes, over the limit of 60.
        qint64 limit;
    } cases[] = {
        {"climbs out",
         {{"readme.txt", "new"}, {"../x", "outside"}},
         {},
         ZipFailure::UnsafeEntry,
         kUnzipLimitBytes},
        {"climbs out inside", {{"sub/../../x", "outside"}}, {}, ZipFailure::UnsafeEntry, kUnzipLimitBytes},
        {"absolute", {{"/x", "outside"}}, {}, ZipFailure::UnsafeEntry, kUnzipLimitBytes},
        {"drive", {{"C:\\x", "outside"}}, {}, ZipFailure::UnsafeEntry, kUnzipLimitBytes},
        {"symbolic link",
         {{"readme.txt", "new"}, {"link", "/etc/passwd", true}},
         {},
         ZipFailure::UnsafeEntry,
         kUnzipLimitBytes},
        {"bad CRC",
         {{"readme.txt", "new"}, {"data.bin", payload}},
         spoilPayload,
         ZipFailure::Damaged,
         kUnzipLimitBytes},
        {"too large",
         {{"readme.txt", "new"}, {"big.bin", QByteArray(64, 'x')}},
         {},
         ZipFailure::TooLarge,
         60},
        {"a file where a folder is", {{"sub", "file"}}, {}, ZipFailure::WriteFailed, kUnzipLimitBytes},
    };
    // Taken once; every case must leave exactly this. That includes "a file where a folder is",
    // which passes every check and fails only when the file "sub" meets the existing folder.
    const auto before = folderSnapshot(target());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeZip(archive(), c.entries);
        if (c.spoil)
            c.spoil(archive());
        // Several cases put a harmless readme.txt first, so an unchanged target shows that the
        // archive was checked as a whole before any write.
        EXPECT_EQ(unzipArchive(archive(), target(), c.limit).failure, c.failure);
        EXPECT_EQ(folderSnapshot(target()), before);
        // root/x is where both "../x" and "sub/../../x" would land, one level above the target.
        EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("x"))));
    }

    writeZip(archive(), {{"readme.txt", "new"}, {"data.bin", payload}});
    truncate(archive());
    // A truncated archive may be reported as NotAnArchive or as Damaged; only that it fails is
    // checked.
    EXPECT_NE(unzipArchive(archive(), target()).failure, ZipFailure::None);
    writeFile(archive(), "no archive at all");
    // Text with no ZIP structure and a path that does not exist both count as no archive.
    EXPECT_EQ(unzipArchive(archive(), target()).failure, ZipFailure::NotAnArchive);
    EXPECT_EQ(unzipArchive(root.filePath(QStringLiteral("missing.zip")), target()).failure,
              ZipFailure::NotAnArchive);
    EXPECT_EQ(folderSnapshot(target()), before);
    // No stage folder is left beside the target.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Ordavi"), QStringLiteral("update.zip")}));
}

TEST_F(Unzip, TheUnpackedFolderTakesTheTargetsPlaceInOneRename)
{
    // lstat, so the inode of a symbolic link itself is taken, not its target's; 0 stands for a
    // missing path.
    const auto inode = [](const QString& path) {
        struct stat info
        {
        };
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    };
    ::symlink("sub/keep.txt", QFile::encodeName(target(QStringLiteral("link"))).constData());
    ::chmod(QFile::encodeName(target(QStringLiteral("sub"))).constData(), 0750);
    // Inodes tell a new folder under the old name from the old folder itself, and a hard link from
    // a copy.
    const ino_t folderBefore = inode(target());
    const ino_t keptBefore = inode(target(QStringLiteral("sub/keep.txt")));
    // The archive names neither sub/keep.txt nor the link, so both must be carried over from the
    // old folder.
    writeZip(archive(), {{"readme.txt", "new readme"}, {"sub/b.txt", "b"}});

    const ZipResult result = unzipArchive(archive(), target());

    ASSERT_TRUE(result.ok()) << qPrintable(result.entry) << ": " << qPrintable(result.cause.words);
    // A new folder in the old one's place: a kill could only have left the old folder or this one.
    EXPECT_NE(inode(target()), folderBefore);
    // What the archive does not replace is the same file under a further name, not a copy.
    EXPECT_EQ(inode(target(QStringLiteral("sub/keep.txt"))), keptBefore);
    // symLinkTarget resolves the relative target "sub/keep.txt" against the link's folder, so an
    // equal result shows the link came over unchanged.
    EXPECT_EQ(QFileInfo(target(QStringLiteral("link"))).symLinkTarget(),
              target(QStringLiteral("sub/keep.txt")));
    // Qt gives the owner, the current user, the group and others one hex digit each, so mode 0750
    // reads as 0x7750 when the test runs as the owner. Sub in the new folder therefore kept the
    // mode set above.
    EXPECT_EQ(QFileInfo(target(QStringLiteral("sub"))).permissions() & 0x7777, QFile::Permissions(0x7750));
    EXPECT_EQ(folderSnapshot(target()),
              (QMap<QString, QByteArray>{{QStringLiteral("readme.txt"), "new readme"},
                                         {QStringLiteral("link"), "kept"},
                                         {QStringLiteral("sub"), "<dir>"},
                                         {QStringLiteral("sub/keep.txt"), "kept"},
                                         {QStringLiteral("sub/b.txt"), "b"}}));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Ordavi"), QStringLiteral("update.zip")}));
}

TEST_F(Unzip, AFullDiskIsNamedAndLeavesTheTargetAsItWas)
{
    // While FileSizeLimit lives, writing the 8192 bytes of big.bin fails against 4096, while
    // readme.txt fits.
    writeZip(archive(), {{"readme.txt", "new readme"}, {"big.bin", QByteArray(8192, 'x')}});
    const auto before = folderSnapshot(target());

    ZipResult result;
    {
        const FileSizeLimit nearlyFull(4096);
        result = unzipArchive(archive(), target());
    }

    EXPECT_EQ(result.failure, ZipFailure::WriteFailed);
    EXPECT_EQ(result.entry, QStringLiteral("big.bin"));
    // SystemFault::Other with the system's own message for EFBIG, so the cause reaches the result
    // unchanged.
    EXPECT_EQ(result.cause, (SystemError{SystemFault::Other, QString::fromLocal8Bit(std::strerror(EFBIG))}));
    EXPECT_EQ(folderSnapshot(target()), before);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Ordavi"), QStringLiteral("update.zip")}));
}

// Whether `folder` is where a file system of its own is mounted.
bool isMountPoint(const QString& folder)
{
    // mountinfo lists the mounts this process sees; when it cannot be read the folder counts as no
    // mount point and the test skips.
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    // The fifth field of each line is the mount point.
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        // value(4) gives an empty array for a short line, which never equals a non-empty encoded
        // path.
        if (line.split(' ').value(4) == QFile::encodeName(folder))
            return true;
    }
    return false;
}

// ~/Ordavi may be a disk of its own. Nothing can be renamed into it from another file system, so the
// unpacking must stage on its own. A tmpfs mounted at /dev/shm stands in for such a disk: the test
// unpacks one folder of its own into it and removes that afterwards.
TEST(UnzipOntoAMountPoint, TheStageIsMadeOnTheTargetsOwnFileSystem)
{
    const QString mountPoint = QStringLiteral("/dev/shm");
    if (!isMountPoint(mountPoint) || ::access(QFile::encodeName(mountPoint).constData(), W_OK) != 0)
        GTEST_SKIP() << "no writable file system of its own at " << qPrintable(mountPoint);
    QTemporaryDir dir;
    // Taking the unique part of the temporary folder's name keeps parallel runs from unpacking
    // into the same folder under /dev/shm.
    const QString name = QStringLiteral("ordavi-test-") + QFileInfo(dir.path()).fileName();
    const QString archive = dir.filePath(QStringLiteral("update.zip"));
    // The single entry sits in a folder of that name, so unpacking into /dev/shm adds only that
    // folder, which is removed again below.
    writeZip(archive, {{QFile::encodeName(name + QStringLiteral("/readme.txt")).constData(), "new readme"}});
    const QString unpacked = QDir(mountPoint).filePath(name);
    // Looks for stage folders both inside the mount point and beside it in its parent, since
    // unzipStageFolder may choose either.
    const auto stages = [&] {
        QStringList found;
        for (const QString& folder : {mountPoint, QFileInfo(mountPoint).absolutePath()})
            for (const QString& entry : QDir(folder).entryList(
                     {QStringLiteral(".ordavi-unzip-*")}, QDir::AllEntries | QDir::Hidden | QDir::System))
                found << QDir(folder).filePath(entry);
        return found;
    };
    // Stages that already exist from other runs are not counted against this one.
    const QStringList stagesBefore = stages();
    // For a mount point the stage goes inside the target itself, because its parent lies on
    // another file system.
    EXPECT_EQ(unzipStageFolder(mountPoint), mountPoint);

    const ZipResult result = unzipArchive(archive, mountPoint);
    const QByteArray readme = readFile(QDir(unpacked).filePath(QStringLiteral("readme.txt")));
    // The content is read first and the folder removed before the checks, so /dev/shm is cleaned
    // up whatever they find.
    QDir(unpacked).removeRecursively();

    EXPECT_TRUE(result.ok()) << qPrintable(result.entry) << ": " << qPrintable(result.cause.words);
    EXPECT_EQ(readme, QByteArray("new readme"));
    EXPECT_EQ(stages(), stagesBefore) << "a stage was left behind";
}

TEST(ZipPacking, EmptyArchiveIsTheEndRecordAlone)
{
    EXPECT_EQ(emptyZipArchive(), QByteArray::fromHex("504b0506000000000000000000000000000000000000"));
}

TEST(ZipPacking, FileAndFolderGoIntoAnEmptyArchive)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("source/inner"));
    writeFile(dir.filePath(QStringLiteral("source/a.txt")), "a");
    writeFile(dir.filePath(QStringLiteral("source/inner/b.txt")), "b");
    writeFile(dir.filePath(QStringLiteral("single.txt")), "single");
    const QString fileZip = dir.filePath(QStringLiteral("file.zip"));
    const QString folderZip = dir.filePath(QStringLiteral("folder.zip"));
    // Both archives start as the empty record written to disk, because the add functions need an
    // existing archive.
    writeFile(fileZip, emptyZipArchive());
    writeFile(folderZip, emptyZipArchive());

    ASSERT_TRUE(addFileToZip(fileZip, dir.filePath(QStringLiteral("single.txt"))).ok());
    // Entries are named relative to source, so "source" itself does not appear in the unpacked
    // tree.
    ASSERT_TRUE(addFolderToZip(folderZip, dir.filePath(QStringLiteral("source"))).ok());

    // out1 and out2 do not exist yet; unzipArchive creates them.
    ASSERT_TRUE(unzipArchive(fileZip, dir.filePath(QStringLiteral("out1"))).ok());
    EXPECT_EQ(folderSnapshot(dir.filePath(QStringLiteral("out1"))),
              (QMap<QString, QByteArray>{{QStringLiteral("single.txt"), "single"}}));
    ASSERT_TRUE(unzipArchive(folderZip, dir.filePath(QStringLiteral("out2"))).ok());
    EXPECT_EQ(folderSnapshot(dir.filePath(QStringLiteral("out2"))),
              (QMap<QString, QByteArray>{{QStringLiteral("a.txt"), "a"},
                                         {QStringLiteral("inner"), "<dir>"},
                                         {QStringLiteral("inner/b.txt"), "b"}}));
    // A source file that does not exist makes the add fail.
    EXPECT_FALSE(addFileToZip(fileZip, dir.filePath(QStringLiteral("missing.txt"))).ok());
}

} // namespace
