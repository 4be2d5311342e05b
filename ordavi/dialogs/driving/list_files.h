#pragma once

#include "formats/file_problem.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Context;

// The speed-step lists (*.fcr in FS_listen: CV97 down to CV70) and brake lists (*.bcr in
// ABS_listen: CV48, CV52, CV53, CV54). Line 1 is a header (formats/step_list_header.h); every
// further line is the CV number, the value (0 to 255) and a description, separated by ";".
enum class ListKind
{
    Steps,
    Brakes,
};

// A data line that the reader applies: the CV of its first two characters and its value.
struct ListEntry
{
    int cv = 0;
    int value = 0;
    int line = 0; // the line of the file, counted from 1
};

// The entries a list read applies, in file order, or the first fault of the file. The whole file
// is checked before anything is applied: at most 28 data lines; the first 28 (speed steps) or 4
// (brakes) must each hold a CV number and, for a CV the list may set (10 to 99, or 48 to 54), a
// value from 0 to 255. Lines after those are not looked at.
FileRead<QList<ListEntry>> parseListEntries(ListKind kind, const QString& path, const QStringList& lines);

// The CV lines a list writes: CV number, value (column 2) and the description field of the CV's
// standard-list line, for CV48, 52, 53, 54 or CV97 down to CV70.
QStringList listFileLines(const Context& ctx, ListKind kind);

// The CVs of a list, in file order.
QList<int> listCvs(ListKind kind);
