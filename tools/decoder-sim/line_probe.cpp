#include "tools/decoder-sim/line_probe.h"

// The kernel's termios2 carries the rate as a number, also where no speed constant exists; it
// cannot share a file with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace {

char parityOf(tcflag_t flags)
{
    if ((flags & PARODD) != 0)
        return 'o';
    return (flags & PARENB) != 0 ? 'e' : 'n';
}

int dataBitsOf(tcflag_t flags)
{
    switch (flags & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

} // namespace

std::optional<LineProbe> probeLine(int fd)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) != 0)
        return std::nullopt;
    return LineProbe{int(tio.c_ospeed), parityOf(tio.c_cflag), dataBitsOf(tio.c_cflag),
                     (tio.c_cflag & CSTOPB) != 0 ? 2 : 1};
}
