/*
 * Checks byte lines at each range's first and last value and at the values just outside, using the
 * default viewer texts. It also checks the hex text's form and both connection lines.
 */
#include "byte_lines.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    int byte;
    const char* line; // nullptr: the byte is not listed
};

TEST(ByteLines, RangeBoundsAndBytesOutsideTheRanges)
{
    const Case cases[] = {
        {0, nullptr},
        {127, nullptr},
        {128, "128  80  Fahrzeug Nummer 0"},
        {160, "160  A0  Fahrzeug Nummer 32"},
        {161, nullptr},
        {191, nullptr},
        {192, "192  C0  Gattung 0"},
        {200, "200  C8  Gattung 8"},
        {210, "210  D2  Gattung 18"},
        {211, nullptr},
        {223, nullptr},
        {224, "224  E0  Lichtsteuerung 0"},
        {255, "255  FF  Lichtsteuerung 31"},
    };
    for (const Case& c : cases) {
        // Adds the byte to any failure message, since all cases share one loop.
        SCOPED_TRACE(c.byte);
        const auto line = byteLine(static_cast<unsigned char>(c.byte));
        if (c.line) {
            // ASSERT ends the test before line-> could be used on an empty optional.
            ASSERT_TRUE(line.has_value());
            EXPECT_EQ(line->toStdString(), c.line);
        } else {
            EXPECT_FALSE(line.has_value());
        }
    }
}

TEST(ByteLines, HexTextHasCapitalsAndNoLeadingZero)
{
    EXPECT_EQ(hex_text(0), "0");
    EXPECT_EQ(hex_text(10), "A");
    EXPECT_EQ(hex_text(171), "AB");
}

TEST(ByteLines, ConnectionLinesNameThePort)
{
    EXPECT_EQ(connectedLine("/dev/ttyUSB0"), "Verbindung /dev/ttyUSB0 hergestellt!");
    EXPECT_EQ(connectionFailedLine("/dev/ttyS3"), "Verbindung /dev/ttyS3 kann nicht hergestellt werden!");
}

} // namespace
