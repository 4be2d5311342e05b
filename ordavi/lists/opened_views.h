#pragma once

#include <QString>
#include <QStringList>

struct Context;
struct MainListView;

// The main list of an opened saved list, in the layout of its family. Every value shown is the
// list's own (column 2 of cv_tabelle, the stored texts and lines of the file), never a value of
// the last decoder read.

// Appends the family's lines to `view` (and, for the layouts that run a decoder over the list,
// its labels, chooser and menus): MV04 to MV06, MV07/MV08 by firmware variant and row count, the
// trailer decoder, the XT module of either kind; nothing for any other family. `fileLines` is the
// number of lines the file had, where a battery list's tail ends at the latest.
void openedListLayout(Context& ctx, MainListView& view, int fileLines);

// zeige_liste_akku: sets variante from the list's CV161, then the 176 fixed lines of the battery
// variants and the file's own lines from line 178 on: through the first line containing
// "Berechnete" and the line after it, then up to the line before "Ende FS" (which also ends the
// tail before any "Berechnete"), at most to line `fileLines`.
QStringList zeige_liste_akku(Context& ctx, int fileLines);

// The explanation file of an opened list by list version, family, firmware variant, row count
// and language; empty when the table names none.
QString openedListExplanationFile(const Context& ctx);
