/*
 * Opens a pseudo-terminal master without blocking, keeps its slave's path, writes bytes into it,
 * and closes it on hang-up or destruction.
 */
#include "test_pty.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

TestPty::TestPty()
{
    const int fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    const char* name = ptsname(fd);
    // If any step fails, the descriptor is closed and master_ stays -1, so isOpen() reports false.
    if (grantpt(fd) != 0 || unlockpt(fd) != 0 || !name) {
        ::close(fd);
        return;
    }
    master_ = fd;
    slavePath_ = QString::fromLocal8Bit(name);
}

TestPty::~TestPty()
{
    if (master_ >= 0)
        ::close(master_);
}

void TestPty::hangUp()
{
    if (master_ >= 0)
        ::close(master_);
    // Setting -1 keeps the destructor from closing the descriptor a second time.
    master_ = -1;
}

bool TestPty::send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // When the buffer is full or the write returns zero, the event loop runs so a reader in
        // this thread drains the buffer, and then poll waits up to 5 ms for room.
        QCoreApplication::processEvents();
        pollfd p{master_, POLLOUT, 0};
        ::poll(&p, 1, 5);
    }
    return true;
}
