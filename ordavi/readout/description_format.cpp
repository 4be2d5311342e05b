/*
 * Reads description files as lines and checks them against the table limits: list lines are capped
 * in field count, explanation blocks are cut out by the count in their header, and list lines are
 * split into fields. Each failure fills the caller's FileProblem, when one is given, and yields
 * nullopt. takeExplanationBlock advances the caller's position, so repeated calls walk the blocks
 * in order.
 */
#include "readout/description_format.h"

#include "platform/text_file.h"

namespace {

// The count of a header: the number from its fifth character on, its fraction dropped.
std::optional<int> blockCount(const QString& header)
{
    bool ok = false;
    const double count = header.mid(4).trimmed().toDouble(&ok);
    if (!ok || count < 0)
        return std::nullopt;
    // Counts above the limit become kMaxBlockLines + 1 so the caller can reject them; "001;2.7"
    // gives 2.
    return count > kMaxBlockLines ? kMaxBlockLines + 1 : int(count);
}

bool fail(FileProblem* problem, const QString& path, const QString& reason, int line)
{
    if (problem)
        *problem = {path, reason, line};
    return false;
}

} // namespace

std::optional<QStringList> readDescriptionLines(const QString& path, FileProblem* problem)
{
    QString error;
    std::optional<QStringList> lines = readTextLines(path, &error);
    if (!lines)
        fail(problem, path, error, 0);
    return lines;
}

std::optional<QStringList> readListLines(const QString& path, FileProblem* problem)
{
    std::optional<QStringList> lines = readDescriptionLines(path, problem);
    if (!lines)
        return std::nullopt;
    for (int i = 0; i < lines->size(); ++i) {
        // n semicolons make n + 1 fields, so 16 semicolons mean 17 fields and fail.
        if (lines->at(i).count(QLatin1Char(';')) >= kMaxListFields) {
            fail(problem, path, QStringLiteral("The line has more than %1 fields.").arg(kMaxListFields),
                 i + 1);
            return std::nullopt;
        }
    }
    return lines;
}

std::optional<QStringList> takeExplanationBlock(const QStringList& lines, int& pos, const QString& path,
                                                FileProblem* problem)
{
    const int headerLine = pos + 1;
    const std::optional<int> count = blockCount(lines.at(pos));
    if (!count) {
        fail(problem, path, QStringLiteral("The block header has no line count."), headerLine);
        return std::nullopt;
    }
    if (*count > kMaxBlockLines) {
        fail(problem, path, QStringLiteral("The block announces more than %1 lines.").arg(kMaxBlockLines),
             headerLine);
        return std::nullopt;
    }
    // The block needs index pos + count to exist; with the header at pos 2, count 3 and 4 lines, 5
    // >= 4 fails.
    if (pos + *count >= lines.size()) {
        fail(problem, path, QStringLiteral("The file ends inside the block."), headerLine);
        return std::nullopt;
    }
    const QStringList block = lines.mid(pos, *count + 1);
    pos += *count + 1;
    return block;
}

QStringList splitListLine(const QString& line)
{
    QStringList fields;
    qsizetype start = 0;
    for (qsizetype end = line.indexOf(QLatin1Char(';')); end >= 0;
         start = end + 1, end = line.indexOf(QLatin1Char(';'), start)) {
        QString field = line.mid(start, end - start);
        const qsizetype dollar = field.indexOf(QLatin1Char('$'));
        if (dollar >= 0)
            field.replace(dollar, 1, QStringLiteral("\r\n"));
        fields << field;
    }
    // The text after the last ';' keeps any '$'.
    fields << line.mid(start);
    return fields;
}
