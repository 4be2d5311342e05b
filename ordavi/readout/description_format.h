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

// Limits of the two formats, as the tables are dimensioned.
constexpr int kMaxBlockLines = 70;
constexpr int kMaxListFields = 16;

// The lines of a description file; nullopt and the system's reason when it cannot be read.
std::optional<QStringList> readDescriptionLines(const QString& path, FileProblem* problem);

// A standard-list file whose every line has at most 16 fields.
std::optional<QStringList> readListLines(const QString& path, FileProblem* problem);

// The explanation block whose header is lines[pos]: the header and its n text lines. Moves pos
// behind the block. Fails on a header without a count, a count above 70 and a file that ends
// inside the block.
std::optional<QStringList> takeExplanationBlock(const QStringList& lines, int& pos, const QString& path,
                                                FileProblem* problem);

// The fields of a standard-list line: split at ";", the first "$" of every field that a ";"
// ends becomes a line break, the text after the last ";" stays as it is.
QStringList splitListLine(const QString& line);
