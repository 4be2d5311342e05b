#pragma once

#include "app/context.h"
#include "app/twips_padding.h"

#include <QString>
#include <QStringList>
#include <optional>

// The three comparisons of the window Vergleichen: a saved list or a standard list against the
// values the main window holds, and two saved lists against each other. Each reads and checks
// its input first; only then does it empty the tables it fills and build its lines, so a
// refused or unreadable input leaves the window as it was.

enum class CompareEnd
{
    Compared, // the lines and headings are new
    Refused,  // the list does not belong here: a message was shown and the window closes
    Failed,   // the input could not be read: a message was shown and the window stays as it was
};

// The headings a printout sets over its two columns.
struct PrintColumns
{
    QString left, right;
};

struct CompareOutcome
{
    CompareEnd end = CompareEnd::Failed;
    QStringList lines;
    // The new column headings; none keeps the heading as it is.
    std::optional<QString> leftHeading, rightHeading;
    // The column headings of the lines' printout.
    PrintColumns printColumns;
};

// A saved list (*.mvr) against cv_tabelle: the list is read into cv_tabelle_b.
CompareOutcome compareSavedList(Context& ctx, const QString& path, const TwipsWidth& width);

// A standard list of `family` against cv_tabelle: the list is read into cv_tabelle_b.
CompareOutcome compareStandardList(Context& ctx, const QString& path, int family, const TwipsWidth& width);

// Two saved lists, list A on the left and list B on the right.
CompareOutcome compareTwoLists(Context& ctx, const QString& pathA, const QString& pathB,
                               const TwipsWidth& width);

// The printout's column headings of a comparison with the values the main window holds: the
// window's heading of the decoder's values over the left column, the heading of the file's values
// over the right one.
PrintColumns decoderPrintColumns(const Context& ctx);

// What the print command prints: the typed heading, three empty lines, the header line (the column
// headings, the right one where value B starts), an empty line and the list's lines.
QStringList comparisonPrintout(const QString& heading, const PrintColumns& columns,
                               const QStringList& entries, const TwipsWidth& width);

// The standard-list menus of the window.
struct StandardListMenu
{
    const char* menuName;
    int caption; // menu text
    // The file in the program folder; with one file per language, in the order German, Dutch,
    // English, Spanish, French.
    std::vector<const char*> files;
    std::vector<int> acceptedCodes; // of kennung_zahl
    const char* ownFamily;          // as the family message names the list's family
    int family;                     // the compared list's family code
};

const std::vector<StandardListMenu>& standardListMenus();

// The file a menu compares in the user's language; empty for a language the menu has no file for.
QString standardListFile(const Context& ctx, const StandardListMenu& menu);

// Why a standard list does not suit the decoder that was read: the list's family and the
// connected one.
QString familyMessage(const Context& ctx, const StandardListMenu& menu);

// True when the decoder read belongs to the menu's family.
bool suitsDecoder(const Context& ctx, const StandardListMenu& menu);
