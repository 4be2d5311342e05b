#pragma once

#include "app/context.h"
#include "formats/file_problem.h"

#include <QString>
#include <QStringList>
#include <optional>

// The standard CV list (CV_Standart*.txt): a header line, then line k + 1 for CV k, its fields
// separated by ";". The start-up, reading all CVs and the list menus all read it through here.

using ListLines = IndexedArray<QString, 0, 550>;

constexpr int kMaxListFields = 16;
constexpr int kMaxListLines = 257; // the header and CV1 to CV256, the last row of the table

// Stores the fields of one list line in columns 1 to 16 of `row`. In every field followed by a
// ";" the first "$" becomes a line break; the text after the last ";" is stored unchanged, and
// columns beyond the line's last field keep what they held. With `keepCurrentValue` field 2 is
// never stored and an empty column 2 becomes "0" (reading over a decoder's values). Returns
// false when the line has more than 16 fields; the fields beyond are dropped.
bool parseListLine(const QString& line, CvTable& table, int row, bool keepCurrentValue = false);

// Reads a standard list: line n into entry n of `lines` from 1, `count` = the number of lines
// read, header included, and row i of `table` from line i + 1 for i = 1 to count. The row of
// the last line is parsed from the empty text, never from a line a longer list left behind; a list
// that fills the table has no row left for it.
// A list beyond the limits is read as far as they go, and the problem names the first line
// beyond them; its path is left for the caller, who knows the file.
std::optional<FileProblem> readStandardList(const QStringList& fileLines, ListLines& lines, int& count,
                                            CvTable& table);

// The same on a file; a problem on line 0 means the file could not be read at all.
std::optional<FileProblem> readStandardListFile(const QString& path, ListLines& lines, int& count,
                                                CvTable& table);

// The lines of a standard-list file, refused whole when a line has more fields than a row holds.
FileRead<QStringList> readListLines(const QString& path);
