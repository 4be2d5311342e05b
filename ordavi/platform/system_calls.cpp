/*
 * Wrappers that turn errno from direct system calls into reported causes.
 */
#include "platform/system_calls.h"

#include <cerrno>
#include <unistd.h>

bool failWith(SystemError* error, int errnoValue)
{
    if (error)
        *error = systemErrorOf(errnoValue);
    return false;
}

int syncAndClose(int fd)
{
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    // Closed even when fsync failed; the sync's error wins.
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return synced != 0 ? synced : closed;
}
