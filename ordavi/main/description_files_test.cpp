/*
 * Checks the readers of the two description formats on line lists held in memory: readStandardList
 * and parseListLine for the CV list, readExplanations with and without a BlockPlacement for the
 * explanation blocks, and readExplanationFile on a path that cannot be opened. Each test builds
 * its file as a QStringList, so only the missing-file case touches the disk. Several tests fill
 * table cells before reading to show which cells a read leaves alone.
 */
#include "main/description_files.h"

#include <gtest/gtest.h>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Keeps the three outputs of readStandardList together, so that a second read into the same tables
// shows what an earlier, longer list leaves behind.
struct ListTables
{
    ListLines lines;
    int count = 0;
    CvTable table;

    DescriptionRead read(const QStringList& file) { return readStandardList(file, lines, count, table); }
};

TEST(StandardList, FieldsDollarsAndTrailingText)
{
    ListTables t;
    // "Adresse$a$b" is followed by a ";", so only its first "$" becomes CR LF; "x$y" comes after
    // the last ";" and stays as it is; "Kein Feld" has no ";" and goes whole into column 1 of row
    // 3.
    const DescriptionRead result = t.read({QStringLiteral("Header"), QStringLiteral("1;3;3;Adresse$a$b;x$y"),
                                           QStringLiteral("2;0;0;Leer;"), QStringLiteral("Kein Feld")});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(t.count, 4);
    EXPECT_EQ(t.lines[1], QStringLiteral("Header"));
    EXPECT_EQ(t.table(1, 4), QStringLiteral("Adresse") + kCrLf + QStringLiteral("a$b"));
    EXPECT_EQ(t.table(1, 5), QStringLiteral("x$y")) << "text after the last ; is stored unchanged";
    EXPECT_EQ(t.table(2, 5), QString()) << "a line ending in ; sets the next column empty";
    EXPECT_EQ(t.table(3, 1), QStringLiteral("Kein Feld"));
}

TEST(StandardList, ShorterLinesKeepFurtherColumnsAndLastRowIsEmpty)
{
    ListTables t;
    t.read({QStringLiteral("H"), QStringLiteral("1;1;1;a;b;c"), QStringLiteral("2;2;2;d;e;f"),
            QStringLiteral("3;3;3;g;h;i")});
    t.table(2, 15) = QStringLiteral("pending");
    t.read({QStringLiteral("H2"), QStringLiteral("1;7;7;z")});

    // The count is 2: the header and one CV line. Row 2 is therefore the last row, read from the
    // empty text.
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.table(1, 2), QStringLiteral("7"));
    EXPECT_EQ(t.table(1, 5), QStringLiteral("b")) << "a line of four fields leaves column 5";
    // The last row is parsed from the empty text, not from line 3 of the longer list before.
    EXPECT_EQ(t.table(2, 1), QString());
    // Reading the empty text sets only column 1, so column 2 keeps the "2" from the first read.
    EXPECT_EQ(t.table(2, 2), QStringLiteral("2"));
}

TEST(StandardList, LimitsStopWithinTheTables)
{
    ListTables t;
    QStringList file{QStringLiteral("H")};
    for (int i = 1; i <= 300; ++i)
        file << QStringLiteral("%1;0").arg(i);
    DescriptionRead result = t.read(file);
    EXPECT_EQ(result.status, DescriptionRead::Status::Limited);
    EXPECT_EQ(t.count, kMaxListLines);
    EXPECT_EQ(t.table(255, 1), QStringLiteral("255"));

    // This line has 18 fields, two over kMaxListFields; the status is Limited, and columns 1 to 16
    // still get the first 16 fields.
    QStringList wide{QStringLiteral("H"), QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18")};
    result = t.read(wide);
    EXPECT_EQ(result.status, DescriptionRead::Status::Limited);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(t.table(1, 16), QStringLiteral("16"));
}

TEST(StandardList, KeepingCurrentValues)
{
    CvTable table;
    table(5, 2) = QStringLiteral("42");
    // With keepCurrentValue, column 2 of row 5 keeps its 42 and the empty column 2 of row 6
    // becomes "0", while field 3 is still stored.
    parseListLine(QStringLiteral("5;9;3;Text"), table, 5, true);
    parseListLine(QStringLiteral("6;9;3;Text"), table, 6, true);
    EXPECT_EQ(table(5, 2), QStringLiteral("42"));
    EXPECT_EQ(table(6, 2), QStringLiteral("0"));
    EXPECT_EQ(table(5, 3), QStringLiteral("3"));
}

TEST(Explanations, BlocksFillRowsInOrder)
{
    ExplanationTable table;
    table(4, 1) = QStringLiteral("left from before");
    // The first block's second text line is the empty string. The next blank line falls where a
    // header is due and is skipped. The header "099;1.7" still places its single line "C" in row
    // 3.
    const DescriptionRead result =
        readExplanations({QStringLiteral("001;2"), QStringLiteral("A"), QString(), QString(),
                          QStringLiteral("002;0"), QStringLiteral("099;1.7"), QStringLiteral("C")},
                         table);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(table(1, 0), QStringLiteral("001;2"));
    EXPECT_EQ(table(1, 1), QStringLiteral("A"));
    EXPECT_EQ(table(2, 0), QStringLiteral("002;0")) << "the blank line between blocks uses up no row";
    EXPECT_EQ(table(3, 1), QStringLiteral("C")) << "rows follow the blocks, not the header numbers";
    EXPECT_EQ(table(4, 1), QStringLiteral("left from before"));
}

TEST(Explanations, PlacementMapsRowsAndStops)
{
    ExplanationTable table;
    table(2, 0) = QStringLiteral("kept");
    QList<std::pair<int, int>> placed;
    BlockPlacement placement;
    placement.firstRow = 25;
    placement.nextRow = [](int row) { return row == 25 ? 56 : row + 1; };
    placement.blankLineUsesRow = true;
    placement.afterBlock = [&](int row, int textLines) { placed << std::pair{row, textLines}; };
    placement.maxBlocks = 2;
    const QStringList file{QStringLiteral("025;1"), QStringLiteral("A"), QString(),
                           QStringLiteral("057;2"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("058;x")};
    // Row 25 jumps to 56, which the blank line takes without an afterBlock call. Because block 057
    // is still read, that blank counts nothing toward maxBlocks = 2.
    ASSERT_TRUE(readExplanations(file, table, placement).ok()) << "the malformed third block is never read";
    EXPECT_EQ(placed, (QList<std::pair<int, int>>{{25, 1}, {57, 2}})) << "the blank line took row 56";
    EXPECT_EQ(table(56, 0), QString());
    EXPECT_EQ(table(57, 2), QStringLiteral("C"));
    EXPECT_EQ(table(2, 0), QStringLiteral("kept"));
}

TEST(Explanations, MalformedFilesFail)
{
    // The cases are: a header not in the NNN;n form, a count that is not a number, 71 lines (over
    // kMaxExplanationLines), fewer text lines than the count, and counts that are negative, use an
    // exponent or are the int minimum.
    const QList<QStringList> files = {
        {QStringLiteral("1;2"), QStringLiteral("A"), QStringLiteral("B")},
        {QStringLiteral("001;x")},
        {QStringLiteral("001;71")},
        {QStringLiteral("001;3"), QStringLiteral("A")},
        {QStringLiteral("001;-1")},
        {QStringLiteral("001;1e10")},
        {QStringLiteral("001;-2147483648")},
    };
    for (const QStringList& file : files) {
        ExplanationTable table;
        EXPECT_EQ(readExplanations(file, table).status, DescriptionRead::Status::Malformed)
            << file.join('|').toStdString();
    }
}

TEST(DescriptionFiles, MissingFile)
{
    ExplanationTable table;
    EXPECT_EQ(readExplanationFile(QStringLiteral("/nonexistent/CV_exp.txt"), table).status,
              DescriptionRead::Status::Missing);
}
} // namespace
