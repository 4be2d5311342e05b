#include "formats/explanation_file.h"

#include <gtest/gtest.h>

namespace {

TEST(Explanations, BlocksFillRowsInOrder)
{
    ExplanationTable table;
    // A row past the last block keeps what it held before the read.
    table(4, 1) = QStringLiteral("left from before");
    // The first block's two text lines are "A" and the first blank line, and the second blank is
    // skipped. "099;1.7" is expected to announce one line, putting C in row 3.
    const std::optional<FileProblem> problem =
        readExplanations({QStringLiteral("001;2"), QStringLiteral("A"), QString(), QString(),
                          QStringLiteral("002;0"), QStringLiteral("099;1.7"), QStringLiteral("C")},
                         table);
    ASSERT_FALSE(problem);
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
    // Row 25 is followed by 56, then rows count up. The blank line fills 56, and "057;2" lands in
    // 57.
    placement.nextRow = [](int row) { return row == 25 ? 56 : row + 1; };
    placement.blankLineUsesRow = true;
    placement.afterBlock = [&](int row, int textLines) { placed << std::pair{row, textLines}; };
    // With two blocks allowed, the loop stops before the malformed "058;x" header.
    placement.maxBlocks = 2;
    const QStringList file{QStringLiteral("025;1"), QStringLiteral("A"), QString(),
                           QStringLiteral("057;2"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("058;x")};
    ASSERT_FALSE(readExplanations(file, table, placement)) << "the malformed third block is never read";
    EXPECT_EQ(placed, (QList<std::pair<int, int>>{{25, 1}, {57, 2}})) << "the blank line took row 56";
    EXPECT_EQ(table(56, 0), QString());
    EXPECT_EQ(table(57, 2), QStringLiteral("C"));
    EXPECT_EQ(table(2, 0), QStringLiteral("kept"));
}

TEST(Explanations, MalformedFilesFailWithTheirFault)
{
    // Each case breaks its first block, so the reported line is 1. The faults cover a short
    // header, non-numeric, negative or unparsable counts, more than 70 lines, and too few lines
    // following.
    const struct
    {
        QStringList file;
        FileFault fault;
    } cases[] = {
        {{QStringLiteral("1;2"), QStringLiteral("A"), QStringLiteral("B")},
         FileFault::BlockHeaderWithoutCount},
        {{QStringLiteral("001;x")}, FileFault::BlockHeaderWithoutCount},
        {{QStringLiteral("001;71")}, FileFault::MoreThan70BlockLines},
        {{QStringLiteral("001;3"), QStringLiteral("A")}, FileFault::BlockCutShort},
        {{QStringLiteral("001;-1")}, FileFault::BlockHeaderWithoutCount},
        {{QStringLiteral("001;1e10")}, FileFault::BlockHeaderWithoutCount},
        {{QStringLiteral("001;-2147483648")}, FileFault::BlockHeaderWithoutCount},
    };
    for (const auto& c : cases) {
        ExplanationTable table;
        const std::optional<FileProblem> problem = readExplanations(c.file, table);
        ASSERT_TRUE(problem) << c.file.join('|').toStdString();
        EXPECT_EQ(problem->line, 1) << "the header of the broken block";
        EXPECT_EQ(problem->fault, c.fault) << c.file.join('|').toStdString();
    }
}

TEST(Explanations, MissingFileConcernsTheWholeFile)
{
    ExplanationTable table;
    const QString path = QStringLiteral("/nonexistent/CV_exp.txt");
    const std::optional<FileProblem> problem = readExplanationFile(path, table);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->path, path);
    EXPECT_EQ(problem->line, 0);
    EXPECT_EQ(problem->fault, FileFault::Unreadable);
    EXPECT_EQ(problem->system.fault, SystemFault::NotFound);
}
} // namespace
