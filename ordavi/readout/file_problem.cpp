/*
 * Reads a description file's lines and, for list files, refuses any line with too many
 * semicolon-separated fields. Either failure fills the caller's FileProblem when one is given.
 */
#include "readout/file_problem.h"

#include "main/description_files.h"
#include "platform/text_file.h"

std::optional<QStringList> readDescriptionLines(const QString& path, FileProblem* problem)
{
    QString error;
    std::optional<QStringList> lines = readTextLines(path, &error);
    if (!lines && problem)
        *problem = {path, error, 0};
    return lines;
}

std::optional<QStringList> readListLines(const QString& path, FileProblem* problem)
{
    std::optional<QStringList> lines = readDescriptionLines(path, problem);
    if (!lines)
        return std::nullopt;
    for (int i = 0; i < lines->size(); ++i) {
        // n semicolons split a line into n + 1 fields, so reaching kMaxListFields semicolons is
        // already one field too many.
        if (lines->at(i).count(QLatin1Char(';')) >= kMaxListFields) {
            if (problem)
                *problem = {path, QStringLiteral("The line has more than %1 fields.").arg(kMaxListFields),
                            i + 1};
            return std::nullopt;
        }
    }
    return lines;
}
