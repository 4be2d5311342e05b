/*
 * Checks EvaluationGrid and placeEntry against CV tables built in memory. Each test fills a table
 * with current values, builds a grid for one kind and xtVersion, and compares cell texts, titles,
 * double-click reactions or save values. Cells are compared as full padded texts, so the expected
 * values carry the grid's leading blanks.
 */
#include "dialogs/evaluation/evaluation_grid.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

using Kind = GridReaction::Kind;
// Bit, flag and refused cells are ten characters: nine blanks and the digit or X; a command of 0
// shows the same text as off.
const QString off = QStringLiteral("         0");
const QString on = QStringLiteral("         1");
const QString X = QStringLiteral("         X");
const QString blank = QStringLiteral("         ");

// Writes each text into column 2, the column the grid and the save plan read as the current value.
CvTable table(std::initializer_list<std::pair<int, const char*>> values)
{
    CvTable t;
    for (const auto& [cv, value] : values)
        t(cv, 2) = QString::fromUtf8(value);
    return t;
}

// Rows 1 to 8 of a column.
QStringList column(const EvaluationGrid& grid, int c)
{
    QStringList cells;
    for (int r = 1; r <= 8; ++r)
        cells << grid.cell(r, c);
    return cells;
}

// Lets a test write a column's expected rows inline.
QStringList rows(std::initializer_list<QString> cells)
{
    return QStringList(cells);
}

TEST(EvaluationGrid, RefusesThePositionsTheTurnoutRulesOut)
{
    // Every class holds function bits 15: the refused rows show X, the others the stored bit.
    const struct
    {
        const char *cv39, *cv40;
        QStringList positions; // rows 1 to 4
    } cases[] = {
        {"2", "1", {X, on, X, X}},
        {"2", "0", {on, X, X, X}},
        {"3", "2", {X, on, on, X}},
        {"3", "4", {on, X, on, X}},
        {"3", "8", {on, on, X, X}},
        {"4", "16", {X, on, on, on}},
        {"4", "32", {on, X, on, on}},
        {"4", "64", {on, on, X, on}},
        {"4", "128", {on, on, on, X}},
        // Outside the table: only the positions the type lacks; nothing when CV39 is no type.
        {"3", "16", {on, on, on, X}},
        {"2", "64", {on, on, X, X}},
        {"4", "3", {on, on, on, on}},
        {"5", "1", {on, on, on, on}},
        {"", "", {on, on, on, on}},
        {"2", "", {on, X, X, X}},
    };
    // The two last cases show that an empty CV40 refuses like "0" for type 2, and that with CV39
    // empty nothing is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cv39) + "/" + c.cv40);
        CvTable t = table({{39, c.cv39}, {40, c.cv40}});
        // CV120 to CV135 are the bit CVs of classes 0 to 15; 15 is 1 + 2 + 4 + 8, so rows 1 to 4
        // show on wherever they are not refused.
        for (int cv = 120; cv <= 135; ++cv)
            t(cv, 2) = QStringLiteral("15");
        const EvaluationGrid grid(EvaluationKind::VehicleClass, t, 2);
        // The refusals come only from CV39 and CV40, so the first, a middle and the last column
        // must agree.
        for (int col : {1, 9, 16})
            EXPECT_EQ(column(grid, col).mid(0, 4), c.positions) << "column " << col;
    }
}

TEST(EvaluationGrid, LoadsTheStoredBitsCommandAndFlag)
{
    // CV120 = 2 sets row 2 of class 0; with type 2 and CV40 = 1, rows 1, 3 and 4 show X.
    const EvaluationGrid twoWay(EvaluationKind::VehicleClass, table({{39, "2"}, {40, "1"}, {120, "2"}}), 2);
    EXPECT_EQ(column(twoWay, 1), rows({X, on, X, X, off, off, off, off}));

    // CV123 belongs to class 3, column 4: 9 is 1 + 8, so rows 1 and 4 are on, and CV40 = 64
    // refuses row 3.
    const EvaluationGrid fourWay(EvaluationKind::VehicleClass, table({{39, "4"}, {40, "64"}, {123, "9"}}), 2);
    EXPECT_EQ(column(fourWay, 4), rows({on, off, X, on, off, off, off, off}));

    // Outside the table the stored bits show, so that a save keeps them.
    const EvaluationGrid outside(EvaluationKind::VehicleClass,
                                 table({{39, "3"}, {40, "16"}, {125, "3"}, {48, "7"}}), 2);
    // CV125 = 3 turns on rows 1 and 2 of column 6, and CV48, the command CV of that column (CV43 +
    // 5), gives command 7.
    EXPECT_EQ(column(outside, 6), rows({on, on, off, X, off, off, blank + "7", off}));

    // Bit 6 follows the command and never shows; bit 7 of a command CV is the flag.
    const CvTable commands = table({{120, "64"}, {43, "140"}, {130, ""}, {53, "3"}, {131, "abc"}, {54, ""}});
    const EvaluationGrid flagged(EvaluationKind::VehicleClass, commands, 2);
    // CV120 = 64 holds only the command bit, so rows 1 to 6 stay off; CV43 = 140 is 128 + 12:
    // command 12 with the flag.
    EXPECT_EQ(column(flagged, 1), rows({off, off, off, off, off, off, blank + "12", on}));
    // Column 11 reads bits CV130 (empty, so 0) and command CV53 = 3.
    EXPECT_EQ(column(flagged, 11), rows({off, off, off, off, off, off, blank + "3", off}));
    // A non-numeric bits CV and an empty command CV both load as 0.
    EXPECT_EQ(column(flagged, 12), rows({off, off, off, off, off, off, blank + "0", off}));
    EXPECT_EQ(flagged.rowTitleCaption(8), 339);

    // With xtVersion 1 the flag bit is still masked off the command, but the flag row stays blank
    // and has no title.
    const EvaluationGrid firstVersion(EvaluationKind::VehicleClass, commands, 1);
    EXPECT_EQ(firstVersion.cell(7, 1), blank + "12");
    EXPECT_EQ(firstVersion.cell(8, 1), blank);
    EXPECT_EQ(firstVersion.rowTitleCaption(8), 0);
    EXPECT_EQ(firstVersion.rowTitleCaption(1), 332);

    // Number columns read bits from CV140 on and commands from CV60 on: 5 is rows 1 and 3, 140 is
    // command 12 with the flag, and CV171 = 32 puts row 6 on in column 32.
    const EvaluationGrid numbers(EvaluationKind::VehicleNumber, table({{140, "5"}, {60, "140"}, {171, "32"}}),
                                 3);
    EXPECT_EQ(numbers.columns(), 32);
    EXPECT_EQ(column(numbers, 1), rows({on, off, on, off, off, off, blank + "12", on}));
    EXPECT_EQ(column(numbers, 32), rows({off, off, off, off, off, on, blank + "0", off}));
    EXPECT_EQ(numbers.rowTitleCaption(7), 233);
}

TEST(EvaluationGrid, ColumnTitlesNameTheClassOrNumberAndItsCv)
{
    const EvaluationGrid classes(EvaluationKind::VehicleClass, CvTable{}, 2);
    // Column c names class c − 1 and its bits CV 119 + c, for example column 10 gives "G = 9
    // CV129".
    EXPECT_EQ(classes.header(1), "G = 0 CV120");
    EXPECT_EQ(classes.header(10), "G = 9 CV129");
    EXPECT_EQ(classes.header(16), "G = 15 CV135");
    const EvaluationGrid numbers(EvaluationKind::VehicleNumber, CvTable{}, 2);
    EXPECT_EQ(numbers.header(1), "F# = 0 CV140");
    EXPECT_EQ(numbers.header(32), "F# = 31 CV171");
}

TEST(EvaluationGrid, PlacesSelectTheStoredEntryOrNone)
{
    // Class places are CV101 to CV108 and number places CV111 to CV118; 16 lies outside the
    // classes 0 to 15 and 32 outside the numbers 0 to 31, so both select no entry, as do the empty
    // and the non-numeric texts.
    const CvTable t = table({{101, "15"}, {102, "16"}, {103, ""}, {104, "x"}, {111, "31"}, {112, "32"}});
    EXPECT_EQ(placeEntry(EvaluationKind::VehicleClass, t, 1), 15);
    for (int place : {2, 3, 4})
        EXPECT_EQ(placeEntry(EvaluationKind::VehicleClass, t, place), -1) << place;
    EXPECT_EQ(placeEntry(EvaluationKind::VehicleNumber, t, 1), 31);
    EXPECT_EQ(placeEntry(EvaluationKind::VehicleNumber, t, 2), -1);
}

TEST(EvaluationGrid, BitRowsSwitchByTheirRules)
{
    // Column 1 starts with row 2 and row 5 on, column 2 with row 6 on.
    EvaluationGrid grid(EvaluationKind::VehicleClass, table({{39, "5"}, {120, "18"}, {121, "32"}}), 2);
    EXPECT_EQ(grid.doubleClick(6, 1), GridReaction{}) << "row 6 can be switched off, never on";
    EXPECT_EQ(grid.cell(6, 1), off);
    // Row 6 of column 2 was on, so this click switches it off.
    EXPECT_EQ(grid.doubleClick(6, 2), GridReaction{});
    EXPECT_EQ(grid.cell(6, 2), off);

    // Switching row 3 on clears the position in row 2 but leaves row 5 alone.
    EXPECT_EQ(grid.doubleClick(3, 1), GridReaction{});
    EXPECT_EQ(column(grid, 1).mid(0, 5), rows({off, off, on, off, on})) << "one position at most";
    EXPECT_EQ(grid.doubleClick(3, 1), GridReaction{});
    EXPECT_EQ(grid.cell(3, 1), off);

    // Only switching the transistor off brings the note; switching it on again brings nothing.
    EXPECT_EQ(grid.doubleClick(5, 1), (GridReaction{Kind::TransistorNote, 1}));
    EXPECT_EQ(grid.cell(5, 1), off);
    EXPECT_EQ(grid.doubleClick(5, 1), GridReaction{});
    EXPECT_EQ(grid.cell(5, 1), on);

    // The number editor has the same rules without the note.
    EvaluationGrid numbers(EvaluationKind::VehicleNumber, table({{140, "19"}}), 2);
    // 19 is 1 + 2 + 16, so rows 1 and 2 are cleared when row 3 comes on.
    EXPECT_EQ(numbers.doubleClick(3, 1), GridReaction{});
    EXPECT_EQ(column(numbers, 1).mid(0, 6), rows({off, off, on, off, on, off}));
    EXPECT_EQ(numbers.doubleClick(5, 1), GridReaction{});
    EXPECT_EQ(numbers.cell(5, 1), off);
}

TEST(EvaluationGrid, RefusedCellsNeverChange)
{
    // Two-way turnout starting at position 2: rows 2 to 4 are refused.
    EvaluationGrid twoWay(EvaluationKind::VehicleClass, table({{39, "2"}, {40, "0"}}), 2);
    // Row 2 is refused: the click leaves X and returns nothing.
    EXPECT_EQ(twoWay.doubleClick(2, 1), GridReaction{});
    EXPECT_EQ(twoWay.doubleClick(1, 1), GridReaction{});
    EXPECT_EQ(column(twoWay, 1).mid(0, 4), rows({on, X, X, X})) << "switching row 1 on keeps the refusals";
    // Rows 1 and 5 to 8 become 0 while rows 2 to 4 keep their X.
    twoWay.clearFunctions();
    EXPECT_EQ(column(twoWay, 1), rows({off, X, X, X, off, off, off, off}));

    // Four-way turnout starting at position 4: row 3 clears rows 1 and 2, row 4 stays refused.
    EvaluationGrid fourWay(EvaluationKind::VehicleClass, table({{39, "4"}, {40, "128"}, {120, "3"}}), 2);
    // CV120 = 3 had rows 1 and 2 on; CV40 = 128 refuses row 4.
    EXPECT_EQ(fourWay.doubleClick(3, 1), GridReaction{});
    EXPECT_EQ(column(fourWay, 1).mid(0, 4), rows({off, off, on, X}));
    EXPECT_EQ(fourWay.doubleClick(1, 1), GridReaction{});
    EXPECT_EQ(column(fourWay, 1).mid(0, 4), rows({on, off, off, X}));
    // Only row 1 remains on, so the bits are 1.
    EXPECT_EQ(fourWay.functionBits(1), 1);
}

TEST(EvaluationGrid, TheFlagSitsOnOneColumnAtMost)
{
    // Classes 3 and 7 carry the flag as stored.
    const CvTable t = table({{46, "130"}, {50, "128"}});
    EvaluationGrid grid(EvaluationKind::VehicleClass, t, 3);
    // The flag moves to column 13 and is taken off columns 4 and 8, so the hint names column 13.
    EXPECT_EQ(grid.doubleClick(8, 13), (GridReaction{Kind::ColumnHint, 13}));
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(grid.cell(8, c), c == 13 ? on : off) << c;
    EXPECT_EQ(grid.doubleClick(8, 1), (GridReaction{Kind::ColumnHint, 1})) << "the hint names the new column";
    // A second click on the flag's own column clears it and asks for nothing.
    EXPECT_EQ(grid.doubleClick(8, 1), GridReaction{}) << "switched off again";
    EXPECT_EQ(grid.doubleClick(8, 5), GridReaction{}) << "no other flag: no hint";
    EXPECT_EQ(grid.cell(8, 5), on);

    EvaluationGrid firstVersion(EvaluationKind::VehicleNumber, t, 1);
    EXPECT_EQ(firstVersion.doubleClick(8, 1), GridReaction{});
    EXPECT_EQ(firstVersion.cell(8, 1), blank);
    // clearFunctions writes 0 even into the blank flag cells of version 1, yet the flag still
    // never toggles there.
    firstVersion.clearFunctions();
    EXPECT_EQ(firstVersion.cell(8, 1), off);
    EXPECT_EQ(firstVersion.doubleClick(8, 1), GridReaction{});
    EXPECT_EQ(firstVersion.cell(8, 1), off);
}

TEST(EvaluationGrid, TheCommandRowClearsRowSixAndAsksForAPick)
{
    // Column 2 reads CV141 = 32 (row 6 on) and command CV61 = 5.
    EvaluationGrid grid(EvaluationKind::VehicleNumber, table({{141, "32"}, {61, "5"}}), 2);
    // The command stays 5 until the window reports the pick through setCommand.
    EXPECT_EQ(grid.doubleClick(7, 2), (GridReaction{Kind::PickCommand, 2}));
    EXPECT_EQ(grid.cell(6, 2), off);
    EXPECT_EQ(grid.command(2), 5);
    grid.setCommand(2, 12);
    // The command is right-aligned to ten characters, so two digits get eight blanks.
    EXPECT_EQ(grid.cell(7, 2), QStringLiteral("        12"));
    EXPECT_EQ(grid.command(2), 12);
    // A row past 8 or a column past 32 is ignored.
    EXPECT_EQ(grid.doubleClick(9, 2), GridReaction{});
    EXPECT_EQ(grid.doubleClick(1, 33), GridReaction{});
}

TEST(EvaluationGrid, SaveValuesComeFromTheCells)
{
    const struct
    {
        EvaluationKind kind;
        CvTable values;
        int xtVersion;
        int column, bits, command;
    } cases[] = {
        // Rows 1 and 3 with command 5, then without a command.
        {EvaluationKind::VehicleClass, table({{39, "5"}, {120, "5"}, {43, "5"}}), 2, 1, 69, 5},
        {EvaluationKind::VehicleClass, table({{39, "5"}, {120, "5"}}), 2, 1, 5, 0},
        // A refused cell never counts, whatever the stored CV held.
        {EvaluationKind::VehicleClass, table({{39, "2"}, {40, "1"}, {120, "7"}}), 2, 1, 2, 0},
        // Flagged class 2 with command 12; bit 7 of a stored bits CV is dropped.
        {EvaluationKind::VehicleClass, table({{122, "64"}, {45, "140"}}), 3, 3, 64, 140},
        {EvaluationKind::VehicleClass, table({{120, "129"}}), 2, 1, 1, 0},
        // Without the flag row a stored flag is not written back.
        {EvaluationKind::VehicleNumber, table({{140, "64"}, {60, "140"}}), 1, 1, 64, 12},
        {EvaluationKind::VehicleNumber, table({{150, "17"}}), 2, 11, 17, 0},
        {EvaluationKind::VehicleNumber, table({{150, "17"}, {70, "140"}}), 2, 11, 81, 140},
        // An empty or non-numeric stored value counts as 0.
        {EvaluationKind::VehicleNumber, table({{140, ""}, {60, "zwölf"}}), 2, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const EvaluationGrid grid(c.kind, c.values, c.xtVersion);
        // For example, the first case has rows 1 and 3 (1 + 4) and a command, which adds 64: 69;
        // the refused case keeps only row 2 of 7, giving 2; and 129 loses bit 7, giving 1.
        EXPECT_EQ(grid.functionBits(c.column), c.bits);
        // 140 is 128 for the flag plus command 12; with xtVersion 1 only 12 is written.
        EXPECT_EQ(grid.commandValue(c.column), c.command);
    }
}

} // namespace
