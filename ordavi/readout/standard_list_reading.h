#pragma once

#include "formats/file_problem.h"

#include <QList>
#include <QString>

struct Context;
struct EditorState;

// The standard lists of the current read, as full paths.
struct ListPaths
{
    // The main list; empty when no list fits the decoder.
    QString main;
    // The list appended from CV160 on; empty when this read named none.
    QString second;
};

// Fills `listen_zeilen`, `cv_anzahl` and the description columns of `cv_tabelle` rows 1 to
// `cv_anzahl` for the decoder just read, keeping the decoder's values in column 2 (an empty
// value becomes "0"). Amends the list with the receiver replacement lines, the second list, the
// permitted-value changes of CV22, CV56 and CV162, the lane-control or tachometer supplement and
// the lines of firmware 4 (CV2, CV5, CV163, CV164, and the steps that mark no layout).
// Supplement files are looked up in `folder`. A main list that is missing or malformed leaves
// the descriptions of every row empty; a supplement that is leaves the lines it would have
// replaced. Every such file is reported.
QList<FileProblem> readStandardList(Context& ctx, const QString& folder, const ListPaths& paths);
// The same into the tables of `into`, for the decoder that `ctx` describes.
QList<FileProblem> readStandardList(const Context& ctx, EditorState& into, const QString& folder,
                                    const ListPaths& paths);
