#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What went wrong with a description file, for the one message the read shows about it.
struct FileProblem
{
    QString path;
    QString reason;
    int line = 0; // 1-based line of the file; 0 when the whole file is concerned
};

// The lines of a description file; nullopt and the system's reason when it cannot be read.
std::optional<QStringList> readDescriptionLines(const QString& path, FileProblem* problem);

// A standard-list file whose every line fits the table's columns.
std::optional<QStringList> readListLines(const QString& path, FileProblem* problem);
