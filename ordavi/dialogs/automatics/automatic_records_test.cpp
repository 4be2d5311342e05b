/*
 * Runs a table of records through setze_cv, using both the bus and the fire-brigade wrapper. Each
 * case writes its (element, value) pairs into a zeroed record and presets CV21. It then compares
 * column 2 of the nine copied CVs with the expected strings. It also checks that CV107 and column
 * 15 of CV112 stay as they were.
 */
#include "dialogs/automatics/automatic_records.h"

#include <gtest/gtest.h>

namespace {

// elements lists (index, value) pairs written into a zeroed record. cv21Before is the text CV21
// holds before the copy.
struct CopyCase
{
    const char* name;
    std::vector<std::pair<int, qint16>> elements;
    QString cv21Before;
    // Expected column 2 of CV110, 105, 109, 103, 104, 106, 111, 112, 21.
    std::array<const char*, 9> expected;
};

// Same order as the expected strings of each case.
const int copiedCvs[] = {110, 105, 109, 103, 104, 106, 111, 112, 21};

TEST(AutomaticRecords, CopyPutsEachElementIntoItsCv)
{
    // Worked examples. Hazard (element 10 = -1) adds 3, element 12 adds 4<<1 = 8, and element 15
    // adds 4<<4 = 64, giving CV112 = 75. Left (1) plus element 16 (128) plus element 14 (32) gives
    // 161. Source element 19 over CV21 2 gives (2 & ~28) | 24 = 26. The value 227 has none of the
    // bits 4, 8 and 16 set, so adding source 8 gives 235. Element 7 other than 1 writes 1 to
    // CV111. An empty CV21 fails the number parse and is left as it was.
    const CopyCase cases[] = {
        {"zeros", {}, "7", {"0", "0", "0", "0", "0", "0", "1", "0", "7"}},
        {"times and steps",
         {{1, 12}, {2, 14}, {3, 6}, {4, 30}, {5, 4}, {6, 3}},
         "0",
         {"12", "14", "6", "30", "4", "3", "1", "0", "0"}},
        {"light 2 on", {{7, 1}}, "0", {"0", "0", "0", "0", "0", "0", "123", "0", "0"}},
        {"light 2 other value", {{7, 2}}, "0", {"0", "0", "0", "0", "0", "0", "1", "0", "0"}},
        {"hazard, light 3, flasher",
         {{10, -1}, {12, 1}, {15, 1}},
         "0",
         {"0", "0", "0", "0", "0", "0", "1", "75", "0"}},
        {"wrong signs add nothing", {{8, 1}, {13, -1}}, "0", {"0", "0", "0", "0", "0", "0", "1", "0", "0"}},
        {"bit 4 of CV112", {{11, 1}}, "0", {"0", "0", "0", "0", "0", "0", "1", "4", "0"}},
        {"left and light 1",
         {{8, -1}, {16, 1}, {14, 1}},
         "0",
         {"0", "0", "0", "0", "0", "0", "1", "161", "0"}},
        {"out of range copied", {{1, 300}, {2, -5}}, "0", {"300", "-5", "0", "0", "0", "0", "1", "0", "0"}},
        {"unused elements", {{0, 99}, {20, -1}}, "5", {"0", "0", "0", "0", "0", "0", "1", "0", "5"}},
        // The LCIR source is a field of CV21: the other bits stay, a former source is replaced.
        {"Movrix over 2", {{19, -1}}, "2", {"0", "0", "0", "0", "0", "0", "1", "0", "26"}},
        {"booster over booster", {{17, -1}}, "4", {"0", "0", "0", "0", "0", "0", "1", "0", "4"}},
        {"Infrarot over Movrix", {{18, -1}}, "227", {"0", "0", "0", "0", "0", "0", "1", "0", "235"}},
        {"source not selected", {{17, 1}}, "24", {"0", "0", "0", "0", "0", "0", "1", "0", "24"}},
        {"CV21 no number", {{17, -1}, {4, 9}}, "", {"0", "0", "0", "9", "0", "0", "1", "0", ""}},
    };
    for (const CopyCase& c : cases) {
        AutomaticRecord record{};
        for (auto [element, value] : c.elements)
            record[std::size_t(element)] = value;
        // Both wrappers must give the same result for the same record.
        for (bool fireBrigade : {false, true}) {
            CvTable table;
            table(21, 2) = c.cv21Before;
            table(107, 2) = QStringLiteral("77");
            table(112, 15) = QStringLiteral("9");
            AutomaticRecords records;
            (fireBrigade ? records.fw_werte : records.bus_werte) = record;
            if (fireBrigade)
                FW_setze_cv(table, records);
            else
                bus_setze_cv(table, records);
            for (std::size_t i = 0; i < 9; ++i)
                EXPECT_EQ(table(copiedCvs[i], 2), QString::fromLatin1(c.expected[i]))
                    << c.name << " CV" << copiedCvs[i] << (fireBrigade ? " fire brigade" : " bus");
            // Only the listed CVs and only column 2 may change.
            EXPECT_EQ(table(107, 2), QStringLiteral("77")) << c.name;
            EXPECT_EQ(table(112, 15), QStringLiteral("9")) << c.name;
        }
    }
}

} // namespace
