/*
 * Tests reading the standard list through ListTables, which keeps the line array, count and table
 * between reads, so a second, shorter read shows what stays behind. The cases cover the "$"
 * replacement, columns kept by short lines, the line and field limits and keeping current values.
 */
#include "formats/standard_list.h"

#include <gtest/gtest.h>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

struct ListTables
{
    ListLines lines;
    int count = 0;
    CvTable table;

    std::optional<FileProblem> read(const QStringList& file)
    {
        return readStandardList(file, lines, count, table);
    }
};

TEST(StandardList, FieldsDollarsAndTrailingText)
{
    ListTables t;
    const std::optional<FileProblem> problem =
        t.read({QStringLiteral("Header"), QStringLiteral("1;3;3;Adresse$a$b;x$y"),
                QStringLiteral("2;0;0;Leer;"), QStringLiteral("Kein Feld")});
    ASSERT_FALSE(problem);
    EXPECT_EQ(t.count, 4);
    EXPECT_EQ(t.lines[1], QStringLiteral("Header"));
    // Only the first "$" of a field followed by ";" becomes CRLF; the second stays as written.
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

    // The second read has two lines. Row 1 takes the four fields of "1;7;7;z". Row 2 has no line
    // after it, so only its column 1 is cleared and column 2 keeps "2" from the first read.
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.table(1, 2), QStringLiteral("7"));
    EXPECT_EQ(t.table(1, 5), QStringLiteral("b")) << "a line of four fields leaves column 5";
    // The last row is parsed from the empty text, not from line 3 of the longer list before.
    EXPECT_EQ(t.table(2, 1), QString());
    EXPECT_EQ(t.table(2, 2), QStringLiteral("2"));
}

TEST(StandardList, LimitsStopWithinTheTables)
{
    ListTables t;
    QStringList file{QStringLiteral("H")};
    for (int i = 1; i <= 300; ++i)
        file << QStringLiteral("%1;0").arg(i);
    std::optional<FileProblem> problem = t.read(file);
    ASSERT_TRUE(problem);
    // The header and CV1 to CV256 fill the table; line 258 is the first beyond it.
    EXPECT_EQ(problem->line, 258);
    EXPECT_EQ(t.count, 257);
    EXPECT_EQ(t.table(256, 1), QStringLiteral("256"));

    QStringList wide{QStringLiteral("H"), QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18")};
    problem = t.read(wide);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->line, 2);
    EXPECT_EQ(t.table(1, 16), QStringLiteral("16"));
}

TEST(StandardList, KeepingCurrentValues)
{
    CvTable table;
    table(5, 2) = QStringLiteral("42");
    parseListLine(QStringLiteral("5;9;3;Text"), table, 5, true);
    parseListLine(QStringLiteral("6;9;3;Text"), table, 6, true);
    EXPECT_EQ(table(5, 2), QStringLiteral("42"));
    EXPECT_EQ(table(6, 2), QStringLiteral("0"));
    EXPECT_EQ(table(5, 3), QStringLiteral("3"));
}
} // namespace
