#include "platform/custom_baud.h"

// The kernel's termios2 interface takes any rate; it cannot share a file with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

bool setCustomBaud(int fd, int baud)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) != 0)
        return false;
    tio.c_cflag &= ~CBAUD;
    tio.c_cflag |= BOTHER;
    tio.c_ispeed = speed_t(baud);
    tio.c_ospeed = speed_t(baud);
    return ioctl(fd, TCSETS2, &tio) == 0;
}
