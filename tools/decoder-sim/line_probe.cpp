#include "tools/decoder-sim/line_probe.h"

// The kernel's termios2 carries the rate as a number, also where no speed constant exists; it
// cannot share a file with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

std::optional<LineProbe> probeLine(int fd)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) != 0)
        return std::nullopt;
    return LineProbe{int(tio.c_ospeed), (tio.c_cflag & CSTOPB) != 0 ? 2 : 1};
}
