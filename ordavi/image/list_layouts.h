#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <limits>

struct Context;

// The main-list layouts that show a CV list from the CV table rather than from a memory image:
// the list after a preset load (fill_list1), the layouts of an opened saved list and of a loaded
// standard list. A layout is a table of rows; one builder turns any table into lines. Values are
// column 2 of cv_tabelle, shown exactly as stored after their labels.

enum class LayoutRowKind
{
    // 28 lines: message text 301, the step right-aligned in three characters, " = ", the value
    // of CV 98 - step (step 1 shows CV97, step 28 CV70). Step k counts `counter` + k - 1.
    SpeedSteps,
    // A line of one blank.
    Blank,
    // One line per CV from `first` to `last`: its label ("CV1  = ", "CV11 = ", "CV100 = ") and value.
    Cvs,
    // The block heading given to the builder, followed by message text 300.
    Heading,
    // Message text `first` followed by ":".
    Title,
    // One line per CV from `first` to `last`: the text of column 14 behind its first "*" (the
    // whole column when it holds none), as a battery list stores its main-list lines.
    StoredTexts,
};

// When a row is shown; the values are those the program holds when the list is built.
enum class LayoutCondition
{
    Always,
    Sublevel3,      // decoder_sublevel is 3
    FirmwareAbove0, // firmware_nr is above 0
    Variante1,      // variante is 1
};

struct LayoutRow
{
    LayoutRowKind kind;
    int first = 0;
    int last = 0;
    LayoutCondition when = LayoutCondition::Always;
    // Where the row stands on a count that the builder may limit: the k-th CV of a CV row counts
    // `counter` + k, any other row `counter`. A row of counter 0 is always shown.
    int counter = 0;
};

using LayoutTable = QList<LayoutRow>;

// The headings of the block of CV70 to CV97, which the layouts show as one line.
QString heading70to80(); // "CV70 - CV80 "
QString heading70to97(); // "CV70 - CV97 "

constexpr int kNoCounterLimit = std::numeric_limits<int>::max();

// The lines of `rows`, with `heading` for the Heading rows; rows counted beyond `counterLimit`
// are left out.
QStringList buildLayout(const Context& ctx, const LayoutTable& rows, const QString& heading,
                        int counterLimit = kNoCounterLimit);

// The layouts of the program.
enum class ListLayout
{
    // fill_list1: speed steps, CV1, CV3, CV11 to CV69, the heading, CV98, CV100 to CV139 (134 lines).
    MainList,
    // An opened list of MV04 to MV06: as MainList, with the list's CV99 after CV98 when the last
    // decoder read had sublevel 3.
    Mv04to06,
    // An opened MV07/MV08 list in its own layout: up to CV159, CV160 for a firmware variant above
    // 0, CV161 for sub-variant 1.
    Mv0708,
    // An opened list of the MV07 trailer decoder: no speed steps; CV1 to CV181, counted against
    // cv_anzahl.
    Trailer,
    // zeige_liste_datei and zeige_liste_datei_184: up to CV182, or CV184.
    File182,
    File184,
    // The fixed lines of zeige_liste_akku: title, speed steps, CVs to CV166, the stored lines of
    // CV167 to CV172, CV173 to CV177 (176 lines).
    BatteryFixed,
    // A loaded MV04 to MV06 standard list after a read of that kind at sublevel 3: as MainList,
    // with CV99 after CV98 (the loader puts the image's CV99 into the table first).
    MainListCv99,
    // A loaded MV07/MV08 standard list when no read or opened list of that kind gave its firmware
    // variant: as Mv0708, up to CV159 only.
    Mv0708To159,
    // A loaded receiver list: no speed steps; CV1, CV11 to CV15, CV17, CV18, CV22, CV29 to CV91,
    // CV96 to CV108, CV111 to CV118, CV120 to CV135 and CV140 to CV176 (146 lines).
    Receiver,
    // The reload of the standard list for families 0 to 6, counted against the lines read: speed
    // steps, blank, CV1, CV3, CV11 to CV98 (CV69 to CV97 counted as one), CV100 to CV116, CV120 to
    // CV139, blank.
    Reload0to6,
    // zeige_kennung's receiver list from the CV table: CV1, CV11 to CV15, CV17, CV18, CV29 to CV92,
    // CV96 to CV108, CV111 to CV118, CV120 to CV135, CV140 to CV155, CV160 to CV176 (142 lines).
    ReceiverTable,
};

const LayoutTable& layoutTable(ListLayout layout);
// The layout's heading: "CV70 - CV97 " for the opened MV07/MV08, trailer and battery lists,
// "CV70 - CV80 " for the others.
QString layoutHeading(ListLayout layout);
// The lines of a layout; the trailer layout counts up to cv_anzahl.
QStringList layoutLines(const Context& ctx, ListLayout layout);
