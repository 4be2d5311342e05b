#include "platform/device_lock.h"

#include <QFile>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// A line of the lock table reads "1: FLOCK  ADVISORY  WRITE 4711 00:1a:3 0 EOF": the kind of lock,
// and the file as the device of its file system (major and minor number in hexadecimal) and its
// inode number. Locks of processes that the table cannot name are left out of it.
DeviceLock deviceLock(const QString& device)
{
    struct stat st{};
    if (::stat(device.toLocal8Bit().constData(), &st) != 0)
        return DeviceLock::Unknown;
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return DeviceLock::Unknown;
    const QByteArray file = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':'
                            + QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':'
                            + QByteArray::number(qulonglong(st.st_ino));
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[5] == file)
            return DeviceLock::Held;
    }
    return DeviceLock::Free;
}
