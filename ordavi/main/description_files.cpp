#include "main/description_files.h"

#include "main/number_text.h"
#include "platform/text_file.h"

namespace {
const QString kLineBreak = QStringLiteral("\r\n");

DescriptionRead failure(DescriptionRead::Status status, const QString& problem, int line)
{
    DescriptionRead result;
    result.status = status;
    result.problem = problem;
    result.line = line;
    return result;
}
} // namespace

bool parseListLine(const QString& line, CvTable& table, int row, bool keepCurrentValue)
{
    QString rest = line;
    int column = 1;
    while (true) {
        const int semicolon = rest.indexOf(QLatin1Char(';'));
        // Only the first '$' of a field followed by a semicolon becomes CR LF. The last field and
        // any second '$' stay as they are.
        QString field = semicolon < 0 ? rest : rest.left(semicolon);
        if (semicolon >= 0) {
            const int dollar = field.indexOf(QLatin1Char('$'));
            if (dollar >= 0)
                field.replace(dollar, 1, kLineBreak);
        }
        if (!(keepCurrentValue && column == 2))
            table(row, column) = field;
        if (semicolon < 0)
            break;
        rest = rest.mid(semicolon + 1);
        // A semicolon that would open a field past kMaxListFields drops the rest of the line and
        // makes the result false. So a line of exactly kMaxListFields fields passes, but the same
        // line with a trailing semicolon fails.
        if (++column > kMaxListFields)
            break;
    }
    if (keepCurrentValue && table(row, 2).isEmpty())
        table(row, 2) = QStringLiteral("0");
    return column <= kMaxListFields;
}

DescriptionRead readStandardList(const QStringList& fileLines, ListLines& lines, int& count, CvTable& table)
{
    DescriptionRead result;
    int read = int(fileLines.size());
    // Lines past the limit are dropped, the reported line is the first dropped one, and parsing
    // goes on.
    if (read > kMaxListLines) {
        read = kMaxListLines;
        result = failure(DescriptionRead::Status::Limited,
                         QStringLiteral("more than %1 lines").arg(kMaxListLines), kMaxListLines + 1);
    }
    for (int n = 1; n <= read; ++n)
        lines[n] = fileLines[n - 1];
    count = read;
    // Table row r is parsed from file line r+1, so the first file line only fills lines[1]. The
    // last row, having no following line, is parsed from an empty string.
    for (int row = 1; row <= count; ++row) {
        const QString text = row + 1 <= read ? lines[row + 1] : QString();
        // An earlier problem such as the line limit keeps its place; later field overflows are not
        // reported.
        if (!parseListLine(text, table, row) && result.ok())
            result = failure(DescriptionRead::Status::Limited,
                             QStringLiteral("more than %1 fields in a line").arg(kMaxListFields), row + 1);
    }
    return result;
}

DescriptionRead readExplanations(const QStringList& fileLines, ExplanationTable& table,
                                 const BlockPlacement& placement)
{
    const auto next = [&placement](int row) { return placement.nextRow ? placement.nextRow(row) : row + 1; };
    int row = placement.firstRow;
    int blocks = 0;
    int i = 0;
    const int total = int(fileLines.size());
    while (i < total && (placement.maxBlocks == 0 || blocks < placement.maxBlocks)) {
        const QString header = fileLines[i];
        const int headerLine = i + 1;
        ++i;
        // A blank header uses a row only under blankLineUsesRow. It then stores an empty header
        // and does not count toward maxBlocks, where 0 means no limit.
        if (header.isEmpty() && !placement.blankLineUsesRow)
            continue;
        // The limit is checked before the row is written, for blank rows too.
        if (row > kMaxExplanationBlocks)
            return failure(DescriptionRead::Status::Malformed,
                           QStringLiteral("more than %1 blocks").arg(kMaxExplanationBlocks), headerLine);
        table(row, 0) = header;
        if (header.isEmpty()) {
            row = next(row);
            continue;
        }
        const std::optional<int> n = wholeNumber(header.mid(4));
        if (!n || *n < 0)
            return failure(DescriptionRead::Status::Malformed,
                           QStringLiteral("a block header without a valid count"), headerLine);
        if (*n > kMaxExplanationLines)
            return failure(DescriptionRead::Status::Malformed,
                           QStringLiteral("more than %1 lines in a block").arg(kMaxExplanationLines),
                           headerLine);
        // A block running past the end of the file is rejected before any of its lines are copied.
        if (i + *n > total)
            return failure(DescriptionRead::Status::Malformed,
                           QStringLiteral("fewer lines than the block header announces"), headerLine);
        for (int k = 1; k <= *n; ++k)
            table(row, k) = fileLines[i++];
        if (placement.afterBlock)
            placement.afterBlock(row, *n);
        ++blocks;
        row = next(row);
    }
    return {};
}

DescriptionRead readExplanations(const QStringList& fileLines, ExplanationTable& table, int firstRow,
                                 bool blankLineUsesRow)
{
    BlockPlacement placement;
    placement.firstRow = firstRow;
    placement.blankLineUsesRow = blankLineUsesRow;
    return readExplanations(fileLines, table, placement);
}

DescriptionRead readStandardListFile(const QString& path, ListLines& lines, int& count, CvTable& table)
{
    QString error;
    const auto fileLines = readTextLines(path, &error);
    // The tables and count are left untouched on a failed load.
    if (!fileLines)
        return failure(DescriptionRead::Status::Missing, error, 0);
    return readStandardList(*fileLines, lines, count, table);
}

DescriptionRead readExplanationFile(const QString& path, ExplanationTable& table)
{
    QString error;
    const auto fileLines = readTextLines(path, &error);
    if (!fileLines)
        return failure(DescriptionRead::Status::Missing, error, 0);
    return readExplanations(*fileLines, table);
}
