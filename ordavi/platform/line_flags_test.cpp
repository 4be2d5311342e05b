/*
 * Checks that setLineFlags takes the size, parity and stop bits from parsed settings, starting
 * from a terminal word that holds the opposite flags.
 */
#include "platform/line_flags.h"

#include <gtest/gtest.h>

TEST(LineFlags, ParityDataAndStopBitsOfTheSettings)
{
    const struct
    {
        const char* settings;
        tcflag_t size;
        bool parity, odd, twoStops;
    } cases[] = {
        {"14400,o,8,2", CS8, true, true, true},
        {"4800,n,8,1", CS8, false, false, false},
        {"9600,e,7,1", CS7, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const auto settings = LineSettings::parse(QLatin1String(c.settings));
        ASSERT_TRUE(settings);
        // Whatever the terminal held before gives way.
        termios tio{};
        // Every flag that the settings might clear starts out set, hardware flow control included.
        tio.c_cflag = CS5 | PARENB | PARODD | CSTOPB | CRTSCTS;
        setLineFlags(tio, *settings);
        EXPECT_EQ(tio.c_cflag & CSIZE, c.size);
        EXPECT_EQ((tio.c_cflag & PARENB) != 0, c.parity);
        EXPECT_EQ((tio.c_cflag & PARODD) != 0, c.odd);
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStops);
        // In every case the receiver and local-line flags come on and flow control goes off.
        EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD | CRTSCTS), tcflag_t(CLOCAL | CREAD));
    }
}
