/*
 * Checks which reply byte each speed-step line of the four RAM tables shows, and that a reply of
 * the wrong size gives no lines.
 */
#include "image/decoder_fixture.h"
#include "image/ram_tables.h"

namespace {

using RamTables = DecoderFixture;

TEST_F(RamTables, EachStepShowsItsOwnReplyByte)
{
    QByteArray reply;
    // With byte p holding p, each expected value names the 1-based reply byte its step was read
    // from.
    for (int p = 1; p <= 225; ++p)
        reply += char(p);                      // byte p holds p
    reply[56 * 2 + 1 - 2 * 28 - 1] = char(0);  // table 2, step 28
    reply[56 * 3 + 1 - 2 * 1 - 1] = char(255); // table 3, step 1
    const QStringList lines = zeige_ram_tabellen(ctx, reply);
    // Four tables, each with four heading lines and 28 steps, give 128 lines.
    ASSERT_EQ(lines.size(), 128);

    const QStringList table1Head{QStringLiteral(" "),           QStringLiteral("T575"),
                                 QStringLiteral("T576 CV163:"), QStringLiteral(" "),
                                 QStringLiteral("T301 28 = 1"), QStringLiteral("T301 27 = 3")};
    EXPECT_EQ(lines.mid(0, 6), table1Head);
    EXPECT_EQ(lines.value(22), QStringLiteral("T301 10 = 37"));
    EXPECT_EQ(lines.value(23), QStringLiteral("T301 9 = 39"));
    EXPECT_EQ(lines.value(31), QStringLiteral("T301 1 = 55"));
    EXPECT_EQ(lines.value(34), QStringLiteral("T576 CV164:"));
    EXPECT_EQ(lines.value(36), QStringLiteral("T301 28 = 0"));
    EXPECT_EQ(lines.value(63), QStringLiteral("T301 1 = 111"));
    EXPECT_EQ(lines.value(68), QStringLiteral("T301 28 = 113"));
    EXPECT_EQ(lines.value(95), QStringLiteral("T301 1 = 255"));
    EXPECT_EQ(lines.value(98), QStringLiteral("T576 CV166:"));
    EXPECT_EQ(lines.value(100), QStringLiteral("T301 28 = 169"));
    EXPECT_EQ(lines.value(127), QStringLiteral("T301 1 = 223"));
}

TEST_F(RamTables, IncompleteReplyListsNoTable)
{
    // A reply one byte short of 225 is already refused.
    EXPECT_TRUE(zeige_ram_tabellen(ctx, QByteArray(224, '\1')).isEmpty());
    EXPECT_TRUE(zeige_ram_tabellen(ctx, {}).isEmpty());
}

} // namespace
