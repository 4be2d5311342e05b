#include "platform/text_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<QStringList> readTextLines(const QString& path, SystemError* error)
{
    // Read on the raw descriptor, so that the cause of a failure is the system's own.
    const auto fail = [error](int number) -> std::optional<QStringList> {
        if (error)
            *error = systemErrorOf(number);
        return std::nullopt;
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    QByteArray bytes;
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
    if (failure != 0)
        return fail(failure);
    const QString text = fromCp1252(bytes);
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

bool writeFileAtomically(const QString& path, const QByteArray& contents, SystemError* error)
{
    // Every write is checked on the raw descriptor: a buffered writer can report success for
    // bytes a full disk never took.
    const auto fail = [error](int number) {
        if (error)
            *error = systemErrorOf(number);
        return false;
    };
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fail(errno);
    struct stat old
    {
    };
    const mode_t umaskValue = ::umask(0);
    ::umask(umaskValue);
    ::fchmod(fd, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~umaskValue));

    qsizetype written = 0;
    int savedErrno = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.constData() + written, size_t(contents.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            savedErrno = n < 0 ? errno : EIO;
            break;
        }
        written += n;
    }
    if (savedErrno == 0 && ::fsync(fd) != 0)
        savedErrno = errno;
    if (::close(fd) != 0 && savedErrno == 0)
        savedErrno = errno;
    if (savedErrno == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        savedErrno = errno;
    if (savedErrno != 0) {
        ::unlink(temporary.constData());
        return fail(savedErrno);
    }
    return true;
}

bool writeTextLines(const QString& path, const QStringList& lines, SystemError* error)
{
    QByteArray contents;
    for (const QString& line : lines)
        contents += toCp1252(line) + "\r\n";
    return writeFileAtomically(path, contents, error);
}
