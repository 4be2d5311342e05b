#include "platform/text_file.h"

#include "platform/system_calls.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// CP1252 differs from Latin-1 only in 0x80 to 0x9F; the five unassigned bytes map to
// the same code points, as Windows does.
constexpr char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString fromCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text.append(QChar(u >= 0x80 && u < 0xA0 ? kHighControls[u - 0x80] : char16_t(u)));
    }
    return text;
}

QByteArray toCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int b = cp1252Byte(c.unicode());
        bytes.append(char(b < 0 ? '?' : b));
    }
    return bytes;
}

bool fitsCp1252(const QString& text)
{
    for (const QChar c : text) {
        if (cp1252Byte(c.unicode()) < 0)
            return false;
    }
    return true;
}

namespace {

// Reads a whole file on the raw descriptor, so that the cause of a failure is the system's own: 0,
// or the system's error number.
int readAllBytes(const QByteArray& path, QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info
    {
    };
    int failure = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    char chunk[65536];
    while (failure == 0) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0)
            bytes.append(chunk, n);
        else if (n == 0)
            break;
        else if (errno != EINTR)
            failure = errno;
    }
    ::close(fd);
    return failure;
}

} // namespace

std::optional<QString> readText(const QString& path, SystemError* error)
{
    QByteArray bytes;
    const int failure = readAllBytes(QFile::encodeName(path), bytes);
    if (failure != 0) {
        failWith(error, failure);
        return std::nullopt;
    }
    return fromCp1252(bytes);
}

std::optional<QStringList> readTextLines(const QString& path, SystemError* error)
{
    const std::optional<QString> read = readText(path, error);
    if (!read)
        return std::nullopt;
    const QString& text = *read;
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

namespace {

int syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

// Syncs the folder of `path`, so that a rename in it survives a power cut.
int syncFolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return syncFolder(slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash));
}

// The pattern of a temporary file in the folder of `path`. Its name does not grow with the
// target's: a target whose name takes all the bytes a file system allows is written too.
QByteArray temporaryPattern(const QByteArray& path)
{
    return path.left(path.lastIndexOf('/') + 1) + kTemporaryPrefix + "XXXXXX";
}

// A file's new contents in a temporary file beside it, synced to the disk; empty with the reason
// on failure, and then nothing is left behind. Every write is checked on the raw descriptor: a
// buffered writer can report success for bytes a full disk never took.
QByteArray stage(const QString& path, const QByteArray& contents, SystemError* error)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = temporaryPattern(target);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        failWith(error, errno);
        return {};
    }
    struct stat old
    {
    };
    const mode_t umaskValue = ::umask(0);
    ::umask(umaskValue);
    ::fchmod(fd, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~umaskValue));

    int savedErrno = writeAllBytes(fd, contents.constData(), contents.size());
    if (savedErrno != 0)
        ::close(fd);
    else
        savedErrno = syncAndClose(fd);
    if (savedErrno != 0) {
        ::unlink(temporary.constData());
        failWith(error, savedErrno);
        return {};
    }
    return temporary;
}

// One file of a set written as one: its new contents staged beside it and, until the whole set
// is in place, the old file kept beside it too.
struct FileInSet
{
    QByteArray target;
    QByteArray staged;
    QByteArray kept; // empty when nothing was kept
    bool existed = false;
};

// A free temporary name beside `target`, made as mkstemp makes its names, for a second name of a
// file: link() chooses none itself.
QByteArray freshTemporaryName(const QByteArray& target)
{
    static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = temporaryPattern(target);
    for (qsizetype i = name.size() - 6; i < name.size(); ++i)
        name[i] = kCharacters[QRandomGenerator::system()->bounded(62)];
    return name;
}

// Keeps the old file of a target under a temporary name beside it: a second name of the same file,
// or a copy where the file system has no second names. The target keeps its own name all along,
// and a program killed before the set is in place leaves only temporary names, which the next
// start removes. A folder is not kept: no rename puts a file in its place.
bool keepOldFile(FileInSet& file, SystemError* error)
{
    struct stat info
    {
    };
    if (::lstat(file.target.constData(), &info) != 0)
        return errno == ENOENT || failWith(error, errno);
    file.existed = true;
    if (S_ISDIR(info.st_mode))
        return true;
    int number = EEXIST;
    for (int attempt = 0; attempt < 100 && number == EEXIST; ++attempt) {
        file.kept = freshTemporaryName(file.target);
        number =
            ::linkat(AT_FDCWD, file.target.constData(), AT_FDCWD, file.kept.constData(), 0) == 0 ? 0 : errno;
    }
    if (number == 0)
        return true;
    file.kept.clear();
    if (!S_ISREG(info.st_mode))
        return failWith(error, number);
    QByteArray old;
    number = readAllBytes(file.target, old);
    if (number != 0)
        return failWith(error, number);
    file.kept = stage(QFile::decodeName(file.target), old, error);
    return !file.kept.isEmpty();
}

// Puts a target back as it was before its rename: its kept old file, or no file.
void putBack(FileInSet& file)
{
    if (!file.kept.isEmpty()) {
        if (::rename(file.kept.constData(), file.target.constData()) == 0)
            file.kept.clear();
    } else if (!file.existed) {
        ::unlink(file.target.constData());
    }
}

void removeTemporaries(const QList<FileInSet>& set, qsizetype stagedFrom)
{
    for (qsizetype i = 0; i < set.size(); ++i) {
        if (i >= stagedFrom)
            ::unlink(set[i].staged.constData());
        if (!set[i].kept.isEmpty())
            ::unlink(set[i].kept.constData());
    }
}

} // namespace

int writeAllBytes(int fd, const char* data, qsizetype size)
{
    qsizetype written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size_t(size - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        written += n;
    }
    return 0;
}

QString temporaryFileBeside(const QString& path, SystemError* error)
{
    return QFile::decodeName(stage(path, {}, error));
}

bool replaceFile(const QString& temporary, const QString& path, SystemError* error)
{
    const QByteArray target = QFile::encodeName(path);
    int number = ::rename(QFile::encodeName(temporary).constData(), target.constData()) == 0 ? 0 : errno;
    if (number != 0) {
        ::unlink(QFile::encodeName(temporary).constData());
        return failWith(error, number);
    }
    number = syncFolderOf(target);
    return number == 0 || failWith(error, number);
}

bool syncFolderToDisk(const QString& folder, SystemError* error)
{
    const int number = syncFolder(QFile::encodeName(folder));
    return number == 0 || failWith(error, number);
}

bool writeFileAtomically(const QString& path, const QByteArray& contents, SystemError* error)
{
    return writeFilesAtomically({{path, contents}}, error);
}

bool writeFilesAtomically(const QList<std::pair<QString, QByteArray>>& files, SystemError* error)
{
    // A single file keeps nothing: its rename is the whole change.
    const bool several = files.size() > 1;
    QList<FileInSet> set;
    for (const auto& [path, contents] : files) {
        FileInSet file{QFile::encodeName(path), stage(path, contents, error), {}, false};
        if (!file.staged.isEmpty())
            set << file;
        if (file.staged.isEmpty() || (several && !keepOldFile(set.last(), error))) {
            removeTemporaries(set, 0);
            return false;
        }
    }
    // Every new content is on the disk and every old file kept: only the renames remain. Until all
    // of them are done and synced, a failure puts every target back as it was.
    qsizetype renamed = 0;
    int number = 0;
    while (renamed < set.size()) {
        if (::rename(set[renamed].staged.constData(), set[renamed].target.constData()) != 0) {
            number = errno;
            break;
        }
        ++renamed;
    }
    for (qsizetype i = 0; i < set.size() && number == 0; ++i)
        number = syncFolderOf(set[i].target);
    if (number != 0 && several) {
        for (qsizetype i = 0; i < renamed; ++i)
            putBack(set[i]);
        for (const FileInSet& file : std::as_const(set))
            syncFolderOf(file.target);
    }
    removeTemporaries(set, number != 0 ? renamed : set.size());
    return number == 0 || failWith(error, number);
}

QByteArray textFileBytes(const QStringList& lines)
{
    QByteArray contents;
    for (const QString& line : lines)
        contents += toCp1252(line) + "\r\n";
    return contents;
}

bool writeTextLines(const QString& path, const QStringList& lines, SystemError* error)
{
    return writeFileAtomically(path, textFileBytes(lines), error);
}
