/*
 * Writes framing settings into a terminal's control flags, after clearing the old size, parity,
 * stop and flow-control bits.
 */
#include "platform/line_flags.h"

void setLineFlags(termios& tio, const LineSettings& settings)
{
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    // dataBits must be 5 to 8, which parse ensures; 7 picks CS7.
    tio.c_cflag |= sizes[settings.dataBits - 5];
    if (settings.parity == 'o')
        tio.c_cflag |= PARENB | PARODD;
    else if (settings.parity == 'e')
        tio.c_cflag |= PARENB;
    if (settings.stopBits == 2)
        tio.c_cflag |= CSTOPB;
}
