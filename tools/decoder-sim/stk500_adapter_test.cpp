#include "tools/decoder-sim/stk500_adapter.h"

#include <gtest/gtest.h>

namespace {

QByteArray hexBytes(const char* spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// Feeds a whole message byte by byte and returns the answer it completes.
QByteArray send(Stk500Adapter& adapter, const char* frame)
{
    ModuleProtocol::Reply reply;
    for (const char byte : hexBytes(frame))
        reply = adapter.take(byte, ModuleProtocol::Clock::now());
    return reply.bytes;
}

// Frames and answers written out from the STK500v2 message format.
TEST(Stk500Adapter, AnswersTheMessagesOfAnEepromSession)
{
    Stk500Adapter adapter;
    EXPECT_EQ(send(adapter, "1B 01 00 01 0E 01 14"),
              hexBytes("1B 01 00 0B 0E 01 00 08 53 54 4B 35 30 30 5F 32 02"));
    // Programming EEPROM bytes outside programming mode fails.
    EXPECT_EQ(send(adapter, "1B 06 00 0E 0E 15 00 04 C1 14 C1 C2 A0 00 00 A8 04 A0 0C 7A"),
              hexBytes("1B 06 00 02 0E 15 C0 C4"));
    EXPECT_EQ(send(adapter, "1B 03 00 0C 0E 10 C8 64 19 20 00 53 03 AC 53 00 00 30"),
              hexBytes("1B 03 00 02 0E 10 00 04"));
    EXPECT_EQ(send(adapter, "1B 05 00 05 0E 06 00 00 00 00 13"), hexBytes("1B 05 00 02 0E 06 00 14"));
    EXPECT_EQ(send(adapter, "1B 06 00 0E 0E 15 00 04 C1 14 C1 C2 A0 00 00 A8 04 A0 0C 7A"),
              hexBytes("1B 06 00 02 0E 15 00 04"));
    // The address advanced by four: the next frame writes bytes 4 to 7.
    EXPECT_EQ(send(adapter, "1B 07 00 0E 0E 15 00 04 C1 14 C1 C2 A0 00 00 01 02 03 04 7F"),
              hexBytes("1B 07 00 02 0E 15 00 05"));
    EXPECT_EQ(adapter.eeprom().left(9), hexBytes("A8 04 A0 0C 01 02 03 04 FF"));
    // A spoilt checksum is answered as such, and line noise before a message is skipped.
    EXPECT_EQ(send(adapter, "1B 08 00 01 0E 01 00"), hexBytes("1B 08 00 02 0E B0 C1 6E"));
    EXPECT_EQ(send(adapter, "00 55 1B 46 00 03 0E 11 01 01 41"), hexBytes("1B 46 00 02 0E 11 00 40"));
    EXPECT_EQ(adapter.frames().size(), 8);
}

} // namespace
