#pragma once

#include "formats/file_problem.h"

#include <QString>
#include <QStringList>
#include <optional>

struct Context;

// The saved vehicle list (*.mvr in CV_listen): the header line of the list with "*" and the
// firmware variant, one line per CV row (its ";"-fields as in the standard list), then the
// trailer: "Ende CV", the identity value, identity texts 1 to 3, the signature line, the family as
// " n ", the processor line, the list version as " n ", the version text (families below 80) and
// the identification reply (families below 80) or "80", a line " ", "Firmware_Version: n", for the
// battery variants " " and the computed speed tables of the main list, and "Ende FS" last.

constexpr int kMvrMaxLines = 550;
constexpr int kMvrMaxRows = 256;
constexpr int kMvrMaxFields = 16;
// A file without the line "Ende CV" is a list without a trailer, and may have at most this many
// lines.
constexpr int kMvrLinesWithoutTrailer = 150;

QString mvrEndOfCvs();     // "Ende CV"
QString mvrEndOfFile();    // "Ende FS"
QString mvrFirmwareLine(); // "Firmware_Version: ", followed by the variant
QString mvrXtIdentity();   // "RI05-ZO", the identity text of every XT module's list

// The line that ends the CV rows: "Ende CV", also with blanks and tabs behind it (an editor may
// add them).
bool isEndOfCvs(const QString& line);
// The number of the first line from line `from` on that ends the CV rows; 0 when none does.
int endOfCvsLine(const QStringList& lines, int from = 1);

enum class MvrProcessor
{
    Other, // a line of neither name leaves the processor flags as they were
    ATmega168,
    ATmega328,
};

// What the trailer records of the decoder the list came from.
struct MvrTrailer
{
    QString ident_wert59;
    QString ident_text1, ident_text2, ident_text3;
    QString ident_text4; // the signature line as written
    int decoder_typ = 0;
    MvrProcessor processor = MvrProcessor::Other;
    int listen_version = 0;
    QString decoder_version; // families below 80 only
    QString kennung_vorher;  // the identification reply; "80" for the XT module
};

struct MvrFile
{
    QStringList lines; // line n of the file is lines[n - 1]
    // The CV rows: the lines between the header and the first "Ende CV"; for a file without
    // trailer the number of its lines.
    int cv_anzahl = 0;
    // The digits behind the header's first "*" ("5*6" gives 5); none when the header has no "*".
    std::optional<int> firmware;
    std::optional<MvrTrailer> trailer; // none for a file without "Ende CV"
};

// A whole file checked and taken apart, or why it is refused. Besides the limits, a file is a CV
// list only when it does not begin as a speed-step or brake list does, and a line between its
// header and its trailer holds a ";" (a CV row) and every CV row's value field is empty (no value)
// or a number its CV holds as the program writes one: a byte, CV99's halves and negatives, an
// MV07's or MV08's scaled speed table. The family whose CVs they are is the trailer's; a list
// without trailer is judged by `familyWithoutTrailer`.
struct MvrRead
{
    std::optional<MvrFile> file;
    FileProblem problem; // when there is no file

    explicit operator bool() const { return file.has_value(); }
};

// `familyWithoutTrailer`: the family that a list without trailer belongs to once opened
// (familyOfListWithoutTrailer), which its save records in the trailer or is judged by again, so
// that every list that opens can be saved and opened again; none for a list that fills no table (a
// comparison), which may then be any family's.
MvrRead readMvr(const QStringList& lines, const QString& path, std::optional<int> familyWithoutTrailer);
// A stray CR inside a line of CR LF lines is read as a blank (one line, not two).
MvrRead readMvrFile(const QString& path, std::optional<int> familyWithoutTrailer);

// True when a line after the first holds the XT module's identity text.
bool holdsXtIdentity(const MvrFile& file);

// The CV line of a row: `fields`, the table's first three cells of the row as the file writes
// them, in place of the first three fields of `listLine`, the list line that described the row,
// then the list line's text behind its third ";" (the description fields), also where its first
// field is empty. A list line of one or two ";" has no more than those fields: it gets back as
// many as it had and nothing behind them, so a row nobody changed is written as it stands. A line
// without ";" gets the three fields and then the whole line, which adds nothing for an empty one.
QString cvLine(const QStringList& fields, const QString& listLine);

// The rows a save writes: an opened list its own rows; a receiver list of list version 1 or more
// 176, an option decoder's list of a firmware variant 184; any other list its cv_anzahl rows.
// Opening a saved list expects this many rows for the list in memory.
int savedRowCount(const Context& ctx);

// The signature line of a new trailer, from the signature parts of the last decoder read.
QString signatureLine(const Context& ctx);

// The file save_data writes for the list in memory. `mainList` is the main list as shown: a
// decoder's battery list takes the texts of CV167 to CV172 and the computed speed tables from it.
// An opened list is written back with its own rows, trailer, stored texts and speed tables; one
// without trailer gets the trailer of the decoder read it belongs to, and before any read none.
QStringList savedListLines(const Context& ctx, const QStringList& mainList);
