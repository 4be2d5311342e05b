#pragma once

#include "app/context.h"
#include "formats/file_problem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The explanation file (CV_exp*.txt): blocks of a header "NNN;n" and n text lines. The
// start-up, reading all CVs and the list menus all read it through here.

constexpr int kMaxExplanationBlocks = 256;
constexpr int kMaxExplanationLines = 70;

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
// rows before it keep what was read. The problem's path is left for the caller, who knows the
// file.
std::optional<FileProblem> readExplanations(const QStringList& fileLines, ExplanationTable& table,
                                            const BlockPlacement& placement);

// The same into rows firstRow, firstRow + 1, ...
std::optional<FileProblem> readExplanations(const QStringList& fileLines, ExplanationTable& table,
                                            int firstRow = 1, bool blankLineUsesRow = false);

// The first `count` blocks of `fileLines`, each its header and text lines.
FileRead<QList<QStringList>> readFirstBlocks(const QStringList& fileLines, int count);

// The same on a file; a problem on line 0 means the file could not be read at all.
std::optional<FileProblem> readExplanationFile(const QString& path, ExplanationTable& table);
