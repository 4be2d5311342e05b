#include "formats/file_problem.h"

#include "platform/text_file.h"

FileRead<QStringList> readFileLines(const QString& path)
{
    SystemError error;
    std::optional<QStringList> lines = readTextLines(path, &error);
    if (!lines)
        return FileProblem{path, FileFault::Unreadable, 0, error};
    return std::move(*lines);
}

FileRead<QString> readFileText(const QString& path)
{
    SystemError error;
    std::optional<QString> text = readText(path, &error);
    if (!text)
        return FileProblem{path, FileFault::Unreadable, 0, error};
    return std::move(*text);
}
