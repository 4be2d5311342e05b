#include "tools/decoder-sim/exclusive_release.h"

#include <QFile>
#include <QList>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The system's lock table names a locked file by its file system (major and minor number in
// hexadecimal) and inode: "1: FLOCK  ADVISORY  WRITE 4711 00:1a:3 0 EOF". Reading it, unlike
// taking the lock for a moment, cannot make a program's port fail that locks the device just then.
bool lockedByAProgram(dev_t fileSystem, ino_t inode)
{
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly))
        return true; // unknown: leave the mode as it is
    const QByteArray file = QByteArray::number(major(fileSystem), 16).rightJustified(2, '0') + ':'
                            + QByteArray::number(minor(fileSystem), 16).rightJustified(2, '0') + ':'
                            + QByteArray::number(qulonglong(inode));
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[5] == file)
            return true;
    }
    return false;
}

} // namespace

ExclusiveRelease::~ExclusiveRelease()
{
    stop();
}

bool ExclusiveRelease::watch(const QByteArray& path)
{
    stop();
    struct stat st{};
    if (::stat(path.constData(), &st) != 0)
        return false;
    watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ < 0)
        return false;
    if (inotify_add_watch(watch_, path.constData(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        stop();
        return false;
    }
    fileSystem_ = st.st_dev;
    inode_ = st.st_ino;
    return true;
}

void ExclusiveRelease::stop()
{
    if (watch_ >= 0)
        ::close(watch_);
    watch_ = -1;
}

void ExclusiveRelease::releaseAfterClose(int terminal)
{
    // A watch on the device itself names no file: each note is the bare event.
    alignas(inotify_event) char notes[64 * sizeof(inotify_event)];
    int closes = 0;
    for (ssize_t n; (n = ::read(watch_, notes, sizeof notes)) > 0;)
        closes += int(n / ssize_t(sizeof(inotify_event)));
    if (closes > 0 && !lockedByAProgram(fileSystem_, inode_))
        ::ioctl(terminal, TIOCNXCL);
    closesTaken_ += closes;
}
