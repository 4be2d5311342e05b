/*
 * Checks the battery arithmetic against fixed cases: the voltage text and tenths under two
 * locales, the kind ranges and their texts, the state texts, and thresholds around their anchor.
 * Each case table is walked in a loop whose messages name the case's input, so a failing case can
 * be found.
 */
#include "image/akku_values.h"

#include <gtest/gtest.h>

namespace {

struct LocaleGuard
{
    // Sets ORDAVI_LOCALE for one case only and removes it at the end of the scope, so the next
    // case starts without it.
    explicit LocaleGuard(const char* name) { qputenv("ORDAVI_LOCALE", name); }
    ~LocaleGuard() { qunsetenv("ORDAVI_LOCALE"); }
};

TEST(AkkuValues, VoltageIsCutToTwoDecimalsInEveryLocale)
{
    struct Case
    {
        int r;
        const char* locale;
        const char* text;
        int tenths;
    };
    const Case cases[] = {
        {500, "de_DE", "4,30", 43}, {500, "en_US", "4.30", 43}, {465, "de_DE", "4", 40},
        {410, "de_DE", "3,52", 35}, {798, "de_DE", "6,86", 69}, {-10, "en_US", "-0.08", -1},
    };
    for (const Case& c : cases) {
        LocaleGuard guard(c.locale);
        const auto v = voltageOf(c.r);
        ASSERT_TRUE(v) << c.r;
        EXPECT_EQ(v->text, QString::fromLatin1(c.text)) << c.r;
        EXPECT_EQ(v->tenths, c.tenths) << c.r;
    }
    EXPECT_FALSE(voltageOf(0));
}

TEST(AkkuValues, BatteryKindRanges)
{
    struct Case
    {
        const char* cv162;
        int tenths;
        KindCheck check;
    };
    const Case cases[] = {
        {"1", 4, KindCheck::TooLow},     {"1", 5, KindCheck::Accepted},     {"1", 15, KindCheck::Accepted},
        {"1", 16, KindCheck::TooHigh},   {"3", 43, KindCheck::Accepted},    {"1", 43, KindCheck::TooHigh},
        {"4", 25, KindCheck::TooLow},    {"6", 36, KindCheck::TooHigh},     {"7", 0, KindCheck::NotChecked},
        {"", 30, KindCheck::NotChecked}, {"03", 40, KindCheck::NotChecked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkBatteryKind(QString::fromLatin1(c.cv162), c.tenths), c.check)
            << c.cv162 << " " << c.tenths;
    EXPECT_EQ(tooHighText(1), 515);
    EXPECT_EQ(tooHighText(6), 520);
    EXPECT_EQ(stateText(11), 505);
    EXPECT_EQ(stateText(24), 455);
    EXPECT_EQ(stateText(45), 471);
    EXPECT_EQ(stateText(36), 0);
}

TEST(AkkuValues, ThresholdsAroundTheAnchor)
{
    // Kind 1 at 1.3 V anchors CV169; the others step by CV173's value.
    const auto t = thresholdsFor(1, 13, 301, 8, 0);
    ASSERT_TRUE(t);
    // Kind 1 takes 6 off the reading before halving.
    const int a = nearestEven((301 - 6) / 2.0); // 147.5 -> 148
    EXPECT_EQ(a, 148);
    EXPECT_EQ(t->lineText, 475);
    const int expected[5] = {a + 16, a + 8, a, a - 8, a - 16};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(t->values[j], expected[j]);

    const auto kind2 = thresholdsFor(2, 29, 600, 5, 3); // CV167 anchor, two steps lower, offset 3
    ASSERT_TRUE(kind2);
    EXPECT_EQ(kind2->lineText, 477);
    // Band 27 to 30 of kind 2 anchors CV167; 29 tenths lies two above 27, so two steps of 5 come
    // off: 294 - 10 + 3 = 287.
    EXPECT_EQ(kind2->values[0], (600 - 12) / 2 - 10 + 3);
    EXPECT_EQ(kind2->values[4], kind2->values[0] - 20);
    const auto kind5 = thresholdsFor(5, 32, 700, 99, 0); // kinds 4 to 6 step by 12
    ASSERT_TRUE(kind5);
    // Kind 5 ignores step 99 and spaces its thresholds by 12.
    EXPECT_EQ(kind5->values[3], kind5->values[4] + 12);
    // Kind 1 has no band at 20 tenths, and kind 7 has no band at all.
    EXPECT_FALSE(thresholdsFor(1, 20, 500, 8, 0));
    EXPECT_FALSE(thresholdsFor(7, 13, 500, 8, 0));
    EXPECT_EQ(nearestEven(2.5), 2);
    EXPECT_EQ(nearestEven(3.5), 4);
}

} // namespace
