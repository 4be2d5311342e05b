/*
 * Reads explanation blocks, each a header whose count starts at its fifth character followed by
 * that many text lines, into an ExplanationTable. BlockPlacement drives the row mapping. The
 * general readExplanations walks the lines once. Both the firstRow overload and readFirstBlocks
 * build a placement and delegate to it; readFirstBlocks copies each block out of a scratch table
 * through afterBlock.
 */
#include "formats/explanation_file.h"

#include "formats/number_text.h"

#include <memory>

namespace {
FileProblem malformed(FileFault fault, int line)
{
    return FileProblem{{}, fault, line};
}
} // namespace

std::optional<FileProblem> readExplanations(const QStringList& fileLines, ExplanationTable& table,
                                            const BlockPlacement& placement)
{
    // Without nextRow, rows count up from firstRow.
    const auto next = [&placement](int row) { return placement.nextRow ? placement.nextRow(row) : row + 1; };
    int row = placement.firstRow;
    int blocks = 0;
    int i = 0;
    const int total = int(fileLines.size());
    // maxBlocks counts only blocks read from a header. Blank lines, even those taking a row, do
    // not count.
    while (i < total && (placement.maxBlocks == 0 || blocks < placement.maxBlocks)) {
        const QString header = fileLines[i];
        const int headerLine = i + 1;
        ++i;
        if (header.isEmpty() && !placement.blankLineUsesRow)
            continue;
        // The check comes before any write. From row 1, the 257th block fails on its header line
        // while rows 1 to 256 keep theirs.
        if (row > kMaxExplanationBlocks)
            return malformed(FileFault::MoreThan256Blocks, headerLine);
        table(row, 0) = header;
        if (header.isEmpty()) {
            row = next(row);
            continue;
        }
        // "001;2" gives 2. "1;2" gives an empty text, which is refused.
        const std::optional<int> announced = wholeNumber(header.mid(4));
        if (!announced || *announced < 0)
            return malformed(FileFault::BlockHeaderWithoutCount, headerLine);
        const int n = *announced;
        if (n > kMaxExplanationLines)
            return malformed(FileFault::MoreThan70BlockLines, headerLine);
        // A header at index 0 announcing 3 with one line after it: i is 1, and 1 + 3 > 2.
        if (i + n > total)
            return malformed(FileFault::BlockCutShort, headerLine);
        for (int k = 1; k <= n; ++k)
            table(row, k) = fileLines[i++];
        if (placement.afterBlock)
            placement.afterBlock(row, n);
        ++blocks;
        row = next(row);
    }
    return std::nullopt;
}

std::optional<FileProblem> readExplanations(const QStringList& fileLines, ExplanationTable& table,
                                            int firstRow, bool blankLineUsesRow)
{
    BlockPlacement placement;
    placement.firstRow = firstRow;
    placement.blankLineUsesRow = blankLineUsesRow;
    return readExplanations(fileLines, table, placement);
}

FileRead<QList<QStringList>> readFirstBlocks(const QStringList& fileLines, int count)
{
    auto scratch = std::make_unique<ExplanationTable>();
    QList<QStringList> blocks;
    BlockPlacement placement;
    placement.maxBlocks = count;
    placement.afterBlock = [&](int row, int textLines) {
        QStringList block;
        // Index 0 is the header, so n text lines give n + 1 strings.
        for (int i = 0; i <= textLines; ++i)
            block << (*scratch)(row, i);
        blocks << block;
    };
    // A problem discards the blocks already collected.
    if (const std::optional<FileProblem> problem = readExplanations(fileLines, *scratch, placement))
        return *problem;
    return blocks;
}

std::optional<FileProblem> readExplanationFile(const QString& path, ExplanationTable& table)
{
    const FileRead<QStringList> fileLines = readFileLines(path);
    if (!fileLines)
        return fileLines.problem();
    std::optional<FileProblem> problem = readExplanations(*fileLines, table);
    // readExplanations leaves the path empty; it is filled in here.
    if (problem)
        problem->path = path;
    return problem;
}
