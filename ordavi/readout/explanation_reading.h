#pragma once

#include "app/context.h"
#include "formats/file_problem.h"

#include <QList>
#include <QString>

// The explanation files of the current read, as full paths.
struct ExplanationPaths
{
    // The main file; empty when no file fits the decoder.
    QString main;
    // The file whose "160;" block describes CV160; empty when this read named none.
    QString cv160;
};

// Fills `erklaerungen` for the decoder just read: rows 0 to 200 are emptied, the main file goes
// in block by block (an empty line takes a row of its own), then the receiver replacement
// blocks, the lane-control or tachometer supplement, the rows of CV2, CV5, CV163 and CV164 of
// firmware 4, the built-in rows of CV22, CV56 and CV162 and the CV160 block. Supplement files are
// looked up in `folder`. Each step that meets a missing or malformed file leaves its rows as they
// were before that step and reports the file; the other steps still run.
QList<FileProblem> readExplanations(Context& ctx, const QString& folder, const ExplanationPaths& paths);

// The rows a read puts over the main explanation file of a decoder of `family` with `firmware`,
// into `table`: the lane-control or tachometer supplement, the rows of CV2, CV5, CV163 and CV164 of
// firmware 4 and the built-in rows of CV22, CV56 and CV162. A saved list opened takes them as the
// read of the decoder it was saved of did. Returns the files that could not be read.
QList<FileProblem> amendExplanations(const Context& ctx, ExplanationTable& table, const QString& folder,
                                     int family, int firmware);
