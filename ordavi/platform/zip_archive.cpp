#include "platform/zip_archive.h"

#include "platform/system_calls.h"
#include "platform/text_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <zip.h>

namespace {

struct ArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

ZipResult fail(ZipFailure failure, const QString& entry, const SystemError& cause = {})
{
    return {failure, entry, cause};
}

// Why the library could not write: the system's cause where the system refused it, else the
// library's words.
SystemError libraryCause(zip_t* archive)
{
    zip_error_t* error = zip_get_error(archive);
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        return systemErrorOf(zip_error_code_system(error));
    return {SystemFault::Other, QString::fromLocal8Bit(zip_error_strerror(error))};
}

// One entry as it will be unpacked: its path inside the target, split into folder names.
struct PlannedEntry
{
    zip_uint64_t index;
    QStringList parts;
    bool folder;
};

// The parts of an entry name, or none when the name would leave the target folder. Archives made
// on Windows may separate with backslashes; both count. "." parts name the folder they are in, so
// that "./" alone is the target folder itself (no parts).
std::optional<QStringList> safeParts(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name[1] == QLatin1Char(':')))
        return std::nullopt;
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return std::nullopt;
        if (part != QLatin1String("."))
            parts << part;
    }
    return parts;
}

bool isSymbolicLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(mode_t(attributes >> 16));
}

ZipResult planEntries(zip_t* archive, qint64 limitBytes, QList<PlannedEntry>& plan)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            return fail(ZipFailure::Damaged, QString::number(i));
        const QString name = QString::fromUtf8(stat.name);
        const std::optional<QStringList> parts = safeParts(name);
        if (!parts || isSymbolicLink(archive, zip_uint64_t(i)))
            return fail(ZipFailure::UnsafeEntry, name);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return fail(ZipFailure::Damaged, name);
        total += qint64(stat.size);
        if (stat.size > zip_uint64_t(limitBytes) || total > limitBytes)
            return fail(ZipFailure::TooLarge, name);
        if (parts->isEmpty())
            continue; // the target folder itself
        plan.append({zip_uint64_t(i), *parts, name.endsWith(QLatin1Char('/'))});
    }
    return {};
}

ZipResult unpackEntry(zip_t* archive, const PlannedEntry& entry, const QString& path)
{
    const QString name = entry.parts.join(QLatin1Char('/'));
    zip_stat_t stat;
    zip_stat_index(archive, entry.index, 0, &stat);
    Entry source(zip_fopen_index(archive, entry.index, 0));
    if (!source)
        return fail(ZipFailure::Damaged, name);
    // Written through the system's own calls, so that a failure keeps the system's reason.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(ZipFailure::WriteFailed, name, systemErrorOf(errno));
    const auto failed = [fd](ZipResult result) {
        ::close(fd);
        return result;
    };
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    zip_uint64_t done = 0;
    for (;;) {
        // The library checks the CRC when it reaches the end of the entry.
        const zip_int64_t n = zip_fread(source.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0)
            return failed(fail(ZipFailure::Damaged, name));
        if (n == 0)
            break;
        done += zip_uint64_t(n);
        if (done > stat.size)
            return failed(fail(ZipFailure::Damaged, name));
        if (const int number = writeAllBytes(fd, buffer.constData(), n); number != 0)
            return failed(fail(ZipFailure::WriteFailed, name, systemErrorOf(number)));
    }
    if (done != stat.size)
        return failed(fail(ZipFailure::Damaged, name));
    // On the disk before any rename makes it part of the target.
    if (const int number = syncAndClose(fd); number != 0)
        return fail(ZipFailure::WriteFailed, name, systemErrorOf(number));
    return {};
}

// Every folder on the way to `parts` inside the target must be a real folder (a link could lead
// out of it), and a file must not meet a folder of its name.
ZipResult checkDestination(const QString& target, const PlannedEntry& entry)
{
    QString path = target;
    for (qsizetype i = 0; i < entry.parts.size(); ++i) {
        path = QDir(path).filePath(entry.parts[i]);
        const QFileInfo info(path);
        const bool last = i == entry.parts.size() - 1;
        if (info.isSymLink() && !(last && !entry.folder))
            return fail(ZipFailure::UnsafeEntry, entry.parts.join(QLatin1Char('/')));
        if (!info.exists() || info.isSymLink())
            continue;
        const bool fileMeetsFolder = last && !entry.folder;
        if (fileMeetsFolder ? info.isDir() : !info.isDir())
            return fail(ZipFailure::WriteFailed, entry.parts.join(QLatin1Char('/')),
                        systemErrorOf(fileMeetsFolder ? EISDIR : ENOTDIR));
    }
    return {};
}

ZipResult openForWriting(const QString& archivePath, Archive& archive)
{
    int code = 0;
    archive.reset(zip_open(QFile::encodeName(archivePath).constData(), 0, &code));
    if (!archive)
        return fail(ZipFailure::NotAnArchive, archivePath);
    return {};
}

ZipResult addEntry(zip_t* archive, const QString& file, const QString& name)
{
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
    if (!source ||
        zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        if (source)
            zip_source_free(source);
        return fail(ZipFailure::WriteFailed, file, libraryCause(archive));
    }
    return {};
}

ZipResult closeArchive(Archive& archive, const QString& archivePath)
{
    if (zip_close(archive.get()) != 0)
        return fail(ZipFailure::WriteFailed, archivePath, libraryCause(archive.get()));
    archive.release();
    return {};
}

std::string nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

ZipResult makeFolder(const QString& folder, const QString& concerned)
{
    std::error_code error;
    std::filesystem::create_directories(nativePath(folder), error);
    if (error)
        return fail(ZipFailure::WriteFailed, concerned, systemErrorOf(error.value()));
    return {};
}

ZipResult syncFolder(const QString& folder, const QString& concerned)
{
    SystemError error;
    if (syncFolderToDisk(folder, &error))
        return {};
    return fail(ZipFailure::WriteFailed, concerned, error);
}

// Puts into the stage what the target holds besides the archive's entries: its folders with their
// permissions, its files as further names of the same files (hard links, no copies) and its
// symbolic links as links. The stage is then the whole new target. False when the file system
// cannot do so.
bool addTheRest(const QString& target, const QString& stage)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::permissions(nativePath(stage), fs::status(nativePath(target), error).permissions(), error);
    const QDir base(target);
    QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (!error && it.hasNext()) {
        const std::string from = nativePath(it.next());
        const std::string to = nativePath(QDir(stage).filePath(base.relativeFilePath(it.filePath())));
        fs::create_directories(fs::path(to).parent_path(), error);
        if (error)
            break;
        const fs::file_status kind = fs::symlink_status(from, error);
        if (fs::is_directory(kind)) {
            fs::create_directory(to, error);
            if (!error)
                fs::permissions(to, kind.permissions(), error);
        } else if (!fs::exists(fs::symlink_status(to))) { // else the archive's entry replaces it
            if (fs::is_symlink(kind))
                fs::copy_symlink(from, to, error);
            else
                fs::create_hard_link(from, to, error);
        }
    }
    return !error;
}

// The mount a path lies on: the kernel's mount id where it gives one, else the device. A rename
// works only within one mount.
std::optional<std::pair<bool, quint64>> mountOf(const QString& path)
{
    struct statx info
    {
    };
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_NO_AUTOMOUNT, STATX_MNT_ID, &info) != 0)
        return std::nullopt;
    if (info.stx_mask & STATX_MNT_ID)
        return std::pair{true, quint64(info.stx_mnt_id)};
    return std::pair{false, quint64(makedev(info.stx_dev_major, info.stx_dev_minor))};
}

// A folder made with a name of mkdtemp's choosing, removed with what it holds when it goes.
class StageFolder
{
  public:
    explicit StageFolder(const QString& parent)
    {
        QByteArray pattern = QFile::encodeName(
            QDir(parent).filePath(QLatin1String(kUnzipStagePrefix) + QStringLiteral("XXXXXX")));
        if (::mkdtemp(pattern.data()))
            path_ = QFile::decodeName(pattern);
        else
            error_ = systemErrorOf(errno);
    }
    ~StageFolder()
    {
        if (!path_.isEmpty())
            QDir(path_).removeRecursively();
    }
    StageFolder(const StageFolder&) = delete;
    StageFolder& operator=(const StageFolder&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }
    QString filePath(const QString& name) const { return QDir(path_).filePath(name); }
    const SystemError& error() const { return error_; }

  private:
    QString path_;
    SystemError error_;
};

// Gives `a` the name of `b` and `b` the name of `a` in one step.
bool exchange(const QString& a, const QString& b)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

// Where folders cannot change places: the unpacked entries are moved into the target one by one.
ZipResult moveEntriesIn(const QString& stage, const QString& target, const QList<PlannedEntry>& plan)
{
    QStringList touched{target};
    for (const PlannedEntry& entry : plan) {
        const QString relative = entry.parts.join(QLatin1Char('/'));
        const QString destination = QDir(target).filePath(relative);
        if (ZipResult made =
                makeFolder(entry.folder ? destination : QFileInfo(destination).absolutePath(), relative);
            !made.ok())
            return made;
        const QString staged = QDir(stage).filePath(relative);
        if (entry.folder || !QFileInfo::exists(staged))
            continue; // a folder, or a file that a later entry of the same name already moved
        std::error_code error;
        std::filesystem::rename(nativePath(staged), nativePath(destination), error);
        if (error)
            return fail(ZipFailure::WriteFailed, relative, systemErrorOf(error.value()));
        if (!touched.contains(QFileInfo(destination).absolutePath()))
            touched << QFileInfo(destination).absolutePath();
    }
    for (const QString& folder : std::as_const(touched)) {
        if (ZipResult synced = syncFolder(folder, folder); !synced.ok())
            return synced;
    }
    return {};
}

} // namespace

bool isZipArchive(const QString& path)
{
    int code = 0;
    return Archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code)) !=
           nullptr;
}

QString unzipStageFolder(const QString& targetFolder)
{
    const QString target = QFileInfo(targetFolder).canonicalFilePath();
    const QString parent = QFileInfo(target).absolutePath();
    if (target.isEmpty() || parent == target)
        return target;
    const auto targetMount = mountOf(target);
    const bool sameMount = targetMount && targetMount == mountOf(parent);
    if (sameMount && ::access(QFile::encodeName(parent).constData(), W_OK) == 0)
        return parent;
    return target;
}

ZipResult unzipArchive(const QString& archivePath, const QString& targetFolder, qint64 limitBytes)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        const bool none =
            code == ZIP_ER_NOZIP || code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ;
        return fail(none ? ZipFailure::NotAnArchive : ZipFailure::Damaged, archivePath);
    }
    QList<PlannedEntry> plan;
    if (ZipResult planned = planEntries(archive.get(), limitBytes, plan); !planned.ok())
        return planned;

    if (ZipResult made = makeFolder(targetFolder, targetFolder); !made.ok())
        return made;
    const QString target = QFileInfo(targetFolder).canonicalFilePath();
    for (const PlannedEntry& entry : plan) {
        if (ZipResult checked = checkDestination(target, entry); !checked.ok())
            return checked;
    }
    // On the target's own file system, so that moving the entries in is a rename.
    const QString stageParent = unzipStageFolder(target);
    StageFolder stage(stageParent);
    if (!stage.isValid())
        return fail(ZipFailure::WriteFailed, stageParent, stage.error());
    for (const PlannedEntry& entry : plan) {
        const QString path = stage.filePath(entry.parts.join(QLatin1Char('/')));
        if (ZipResult made = makeFolder(entry.folder ? path : QFileInfo(path).absolutePath(),
                                        entry.parts.join(QLatin1Char('/')));
            !made.ok())
            return made;
        if (!entry.folder) {
            if (ZipResult unpacked = unpackEntry(archive.get(), entry, path); !unpacked.ok())
                return unpacked;
        }
    }
    // The whole new folder takes the old one's place in one step where the file system allows it,
    // so that a kill leaves the old folder or the new one, never a mixture; the stage folder then
    // holds the old one and goes with it. A stage inside the target cannot change places with it.
    const bool beside = stageParent != target;
    if (beside && addTheRest(target, stage.path()) && exchange(stage.path(), target))
        return syncFolder(stageParent, targetFolder);
    return moveEntriesIn(stage.path(), target, plan);
}

ZipResult addFileToZip(const QString& archivePath, const QString& file)
{
    if (!QFileInfo(file).isFile())
        return fail(ZipFailure::WriteFailed, file, systemErrorOf(ENOENT));
    Archive archive;
    if (ZipResult opened = openForWriting(archivePath, archive); !opened.ok())
        return opened;
    if (ZipResult added = addEntry(archive.get(), file, QFileInfo(file).fileName()); !added.ok())
        return added;
    return closeArchive(archive, archivePath);
}

ZipResult addFolderToZip(const QString& archivePath, const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return fail(ZipFailure::WriteFailed, folder, systemErrorOf(ENOENT));
    Archive archive;
    if (ZipResult opened = openForWriting(archivePath, archive); !opened.ok())
        return opened;
    const QDir base(folder);
    bool any = false;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = base.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (zip_dir_add(archive.get(), name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
                return fail(ZipFailure::WriteFailed, path, libraryCause(archive.get()));
        } else if (ZipResult added = addEntry(archive.get(), path, name); !added.ok()) {
            return added;
        }
        any = true;
    }
    // The library deletes an archive that is closed without entries; an empty folder keeps the
    // empty archive as it is.
    if (!any)
        return {};
    return closeArchive(archive, archivePath);
}
