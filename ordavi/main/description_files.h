#pragma once

#include "app/context.h"

#include <QString>
#include <QStringList>
#include <functional>

// The two description files every reader shares: the standard CV list (CV_Standart*.txt: a
// header line, then line k + 1 for CV k, ";"-separated fields) and the explanation file
// (CV_exp*.txt: blocks of a header "NNN;n" and n text lines). These are the only readers of the
// two formats; the start-up, reading all CVs and the list menus all call them.

using ListLines = IndexedArray<QString, 0, 550>;

constexpr int kMaxListFields = 16;
constexpr int kMaxListLines = 256; // the header and CV1 to CV255: rows end at 256
constexpr int kMaxExplanationBlocks = 256;
constexpr int kMaxExplanationLines = 70;

struct DescriptionRead
{
    enum class Status
    {
        Read,      // the whole file was read
        Missing,   // the file cannot be opened; nothing was read
        Malformed, // an explanation file broke its format; the tables hold what came before
        Limited,   // a standard list broke a limit; what lies within the limits was read
    };
    Status status = Status::Read;
    QString problem; // why, for the message
    int line = 0;    // the file line (from 1) where the problem lies

    bool ok() const { return status == Status::Read; }
};

// Stores the fields of one list line in columns 1 to 16 of `row`. In every field followed by a
// ";" the first "$" becomes a line break; the text after the last ";" is stored unchanged, and
// columns beyond the line's last field keep what they held. With `keepCurrentValue` field 2 is
// never stored and an empty column 2 becomes "0" (reading over a decoder's values). Returns
// false when the line has more than 16 fields; the fields beyond are dropped.
bool parseListLine(const QString& line, CvTable& table, int row, bool keepCurrentValue = false);

// Reads a standard list: line n into entry n of `lines` from 1, `count` = the number of lines
// read, header included, and row i of `table` from line i + 1 for i = 1 to count. The row of
// the last line is parsed from the empty text, never from a line a longer list left behind.
DescriptionRead readStandardList(const QStringList& fileLines, ListLines& lines, int& count, CvTable& table);

// Where the blocks of an explanation file go. The reading of a decoder places supplements in rows
// of their own order and amends single rows once their block is in.
struct BlockPlacement
{
    int firstRow = 1;
    // A blank line where a header is due takes a row of its own (an empty header, no text);
    // otherwise it is skipped.
    bool blankLineUsesRow = false;
    // The row after `row`; none: row + 1.
    std::function<int(int row)> nextRow;
    // Called once the block with `textLines` text lines is in `row`.
    std::function<void(int row, int textLines)> afterBlock;
    // The reading stops after this many blocks; 0: at the end of the file.
    int maxBlocks = 0;
};

// Reads explanation blocks into the rows `placement` gives: line 0 of a row takes the block's
// header, lines 1 to n its text. A row beyond the table or a malformed block ends the read; the
// rows before it keep what was read.
DescriptionRead readExplanations(const QStringList& fileLines, ExplanationTable& table,
                                 const BlockPlacement& placement);

// The same into rows firstRow, firstRow + 1, ...
DescriptionRead readExplanations(const QStringList& fileLines, ExplanationTable& table, int firstRow = 1,
                                 bool blankLineUsesRow = false);

// The same on a file of the program folder's kind (CP1252, any line ends).
DescriptionRead readStandardListFile(const QString& path, ListLines& lines, int& count, CvTable& table);
DescriptionRead readExplanationFile(const QString& path, ExplanationTable& table);
