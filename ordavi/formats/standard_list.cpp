/*
 * Reads the standard CV list: the file's lines go 1-based into a line array, and each CV line is
 * split at ";" into the columns of its table row. readStandardList caps the line count, then
 * parses row by row and keeps only the first problem. readStandardListFile adds the file read and
 * the path. readListLines only checks field counts, without parsing.
 */
#include "formats/standard_list.h"

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
} // namespace

bool parseListLine(const QString& line, CvTable& table, int row, bool keepCurrentValue)
{
    QString rest = line;
    int column = 1;
    while (true) {
        const int semicolon = rest.indexOf(QLatin1Char(';'));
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
        // After column 16 a further ";" means a seventeenth field, even an empty one after a
        // trailing ";": column reaches 17, the loop stops and the result is false.
        if (++column > kMaxListFields)
            break;
    }
    if (keepCurrentValue && table(row, 2).isEmpty())
        table(row, 2) = QStringLiteral("0");
    return column <= kMaxListFields;
}

std::optional<FileProblem> readStandardList(const QStringList& fileLines, ListLines& lines, int& count,
                                            CvTable& table)
{
    std::optional<FileProblem> problem;
    int read = int(fileLines.size());
    if (read > kMaxListLines) {
        read = kMaxListLines;
        problem = FileProblem{{}, FileFault::MoreThan256Cvs, kMaxListLines + 1};
    }
    for (int n = 1; n <= read; ++n)
        lines[n] = fileLines[n - 1];
    count = read;
    for (int row = 1; row <= qMin(count, CvTable::rows - 1); ++row) {
        // Row i reads file line i + 1. The row of the last line read has no line after it and gets
        // the empty text, which only clears column 1.
        const QString text = row + 1 <= read ? lines[row + 1] : QString();
        if (!parseListLine(text, table, row) && !problem)
            problem = FileProblem{{}, FileFault::MoreThan16Fields, row + 1};
    }
    return problem;
}

std::optional<FileProblem> readStandardListFile(const QString& path, ListLines& lines, int& count,
                                                CvTable& table)
{
    const FileRead<QStringList> fileLines = readFileLines(path);
    if (!fileLines)
        return fileLines.problem();
    std::optional<FileProblem> problem = readStandardList(*fileLines, lines, count, table);
    if (problem)
        problem->path = path;
    return problem;
}

FileRead<QStringList> readListLines(const QString& path)
{
    FileRead<QStringList> lines = readFileLines(path);
    if (!lines)
        return lines;
    for (int i = 0; i < lines->size(); ++i) {
        if (lines->at(i).count(QLatin1Char(';')) >= kMaxListFields)
            return FileProblem{path, FileFault::MoreThan16Fields, i + 1};
    }
    return lines;
}
