/*
 * Checks the family lookup for every table row under all three filters, along with near misses,
 * the modulo-256 check byte and the acknowledgement test on the first byte only.
 */
#include "link/protocol.h"

#include <gtest/gtest.h>

using namespace Protocol;

TEST(FamilyCodes, EveryReplyOfTheTableAndNothingElse)
{
    struct Case
    {
        const char* reply;
        std::optional<int> all, write, servo;
    };
    // The lowercase "a7", the longer "270", the prefix "2", the empty reply and "99" show that a
    // match must be whole and case-sensitive.
    const Case cases[] = {
        {"04", 0, 0, 0},    {"14", 0, 0, 0},    {"15", 1, 1, 1},    {"16", 2, 2, 2},     {"24", 4, 4, 4},
        {"25", 5, 5, 5},    {"26", 6, 6, 6},    {"27", 7, 7, 7},    {"28", 8, 8, 8},     {"80", 80, 80, 80},
        {"81", 81, {}, {}}, {"A7", 57, 57, {}}, {"a7", {}, {}, {}}, {"270", {}, {}, {}}, {"2", {}, {}, {}},
        {"", {}, {}, {}},   {"99", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const QByteArray reply(c.reply);
        EXPECT_EQ(familyOf(reply, Families::All), c.all) << c.reply;
        EXPECT_EQ(familyOf(reply, Families::WithoutXt81), c.write) << c.reply;
        EXPECT_EQ(familyOf(reply, Families::WithoutXt81AndTrailer), c.servo) << c.reply;
    }
}

TEST(CheckByte, SumModulo256)
{
    // 98 + 200 + 55 = 353, and 353 − 256 = 97.
    EXPECT_EQ(checkByte(bytes({98, 200, 55})), 97);
    EXPECT_EQ(checkByte(bytes({28, 6})), 34);
    EXPECT_EQ(checkByte(bytes({199, 100})), 43);
    EXPECT_EQ(checkByte({}), 0);
    // 1 + 255 = 256 wraps to a check byte of 0, which is appended after the payload.
    EXPECT_EQ(frameWithCheck(bytes({1, 255})), bytes({1, 255, 0}));
}

TEST(Acknowledgement, FirstByteSix)
{
    EXPECT_TRUE(acknowledged(bytes({6})));
    EXPECT_TRUE(acknowledged(bytes({6, 21, 0})));
    EXPECT_FALSE(acknowledged(bytes({21, 6})));
    EXPECT_FALSE(acknowledged({}));
}
