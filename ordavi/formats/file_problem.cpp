#include "formats/file_problem.h"

#include "platform/text_file.h"

FileRead<QStringList> readFileLines(const QString& path)
{
    QString error;
    std::optional<QStringList> lines = readTextLines(path, &error);
    if (!lines)
        return FileProblem{path, error, 0};
    return std::move(*lines);
}
