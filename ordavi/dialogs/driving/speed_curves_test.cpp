/*
 * Checks the curve generators by rounding every position of each generated table to a step value,
 * halves to even, and comparing the 28 values with a written-out table. It then checks the raised
 * table's unrounded step 27, the expected raise limits and the two rounding helpers the tables
 * rely on.
 */
#include "dialogs/driving/driving_numbers.h"
#include "dialogs/driving/speed_curves.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Values = std::vector<int>;

// The step values of a table: each position rounded, halves to even.
Values valuesOf(const StepPositions& p)
{
    Values v;
    for (const float position : p)
        v.push_back(roundHalfEven(position));
    return v;
}

// One generator call with its name, which is streamed into a failure message so a wrong table can
// be told apart.
struct TableCase
{
    const char* name;
    StepPositions positions;
    Values expected;
};

TEST(SpeedCurves, TablesOfTheGenerators)
{
    // Worked example for top 168: the increment is (168 − 45) / 27 ≈ 4.556, so step 2 is 49.56 and
    // shows 50, and step 3 is 54.11 and shows 54. In the three-point table, step 15 starts again
    // from 60 with 100 / 14 ≈ 7.14 and shows 67.
    const TableCase cases[] = {
        {"standard, top 180", straightTable(45, 180), {45,  50,  55,  60,  65,  70,  75,  80,  85,  90,
                                                       95,  100, 105, 110, 115, 120, 125, 130, 135, 140,
                                                       145, 150, 155, 160, 165, 170, 175, 180}},
        {"standard, top 168", straightTable(45, 168), {45,  50,  54,  59,  63,  68,  72,  77,  81,  86,
                                                       91,  95,  100, 104, 109, 113, 118, 122, 127, 132,
                                                       136, 141, 145, 150, 154, 159, 163, 168}},
        {"standard of the speed values", straightTable(10, 80), {10, 13, 15, 18, 20, 23, 26, 28, 31, 33,
                                                                 36, 39, 41, 44, 46, 49, 51, 54, 57, 59,
                                                                 62, 64, 67, 70, 72, 75, 77, 80}},
        {"one point: step 1 = 30 up to step 28 at 150",
         straightTable(30, 150),
         {30, 34, 39,  43,  48,  52,  57,  61,  66,  70,  74,  79,  83,  88,
          92, 97, 101, 106, 110, 114, 119, 123, 128, 132, 137, 141, 146, 150}},
        {"two points 20 and 160 (one point: step 28 = 160 from step 1 at 20)",
         straightTable(20, 160),
         {20, 25, 30,  36,  41,  46,  51,  56,  61,  67,  72,  77,  82,  87,
          93, 98, 103, 108, 113, 119, 124, 129, 134, 139, 144, 150, 155, 160}},
        {"three points 20, 60, 160",
         threePointTable(20, 60, 160),
         {20, 23, 26, 29, 32, 35,  38,  42,  45,  48,  51,  54,  57,  60,
          67, 74, 81, 89, 96, 103, 110, 117, 124, 131, 139, 146, 153, 160}},
        {"logarithmic 20 to 160", logTable(20, 160), {22, 22, 23, 23, 24,  25,  26,  27, 28, 30,
                                                      31, 33, 35, 38, 41,  44,  48,  52, 57, 63,
                                                      70, 78, 88, 98, 111, 125, 143, 160}},
        {"exponential 20 to 160", expoTable(20, 160), {20,  38,  56,  70,  82,  93,  102, 110, 117, 123,
                                                       128, 132, 136, 140, 142, 145, 147, 149, 150, 152,
                                                       153, 154, 155, 156, 157, 157, 158, 158}},
        {"raised, answer No, top 180, raise 20",
         raisedTable(45, 180, 20),
         {45,  49,  53,  57,  61,  65,  69,  73,  77,  81,  85,  89,  93,  97,
          101, 105, 109, 113, 117, 121, 125, 129, 133, 137, 141, 145, 162, 180}},
        {"raised, answer Yes with 30 and 150, raise 10",
         raisedTable(30, 150, 10),
         {30, 34, 38, 42, 46,  50,  54,  58,  62,  66,  70,  74,  78,  82,
          86, 90, 94, 98, 102, 106, 110, 114, 118, 122, 126, 130, 140, 150}},
    };
    // EXPECT_EQ lets the loop go on after a failure, so every wrong table is reported in one run.
    for (const TableCase& c : cases)
        EXPECT_EQ(valuesOf(c.positions), c.expected) << c.name;
}

TEST(SpeedCurves, RaisedTableKeepsTheHalfOfStep27AndTheLimitRoundsToEven)
{
    // Index 26 is step 27, which lies halfway between step 26 at 145 and the top at 180. It keeps
    // 162.5 as a position, and only valuesOf turns it into 162.
    EXPECT_FLOAT_EQ(raisedTable(45, 180, 20)[26], 162.5f);
    // Each expected limit equals half of top minus start with a half taken to the even neighbour.
    // For example, 135 / 2 = 67.5 gives 68, and 123 / 2 = 61.5 gives 62.
    EXPECT_EQ(raiseLimit(45, 180), 68);
    EXPECT_EQ(raiseLimit(45, 168), 62);
    EXPECT_EQ(raiseLimit(45, 120), 38);
    EXPECT_EQ(raiseLimit(30, 150), 60);
}

TEST(SpeedCurves, RoundingTakesHalvesToTheEvenNeighbour)
{
    // An exact half goes to whichever neighbour is even, so 100.5 goes down and 101.5 goes up.
    // wholePart instead cuts the fraction, so 2.9 gives 2 where rounding would give 3.
    EXPECT_EQ(roundHalfEven(45.5), 46);
    EXPECT_EQ(roundHalfEven(162.5), 162);
    EXPECT_EQ(roundHalfEven(100.5), 100);
    EXPECT_EQ(roundHalfEven(101.5), 102);
    EXPECT_EQ(wholePart(2.9), 2);
}

} // namespace
