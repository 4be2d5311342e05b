#pragma once

#include <QString>

class MainControls;
struct Context;

// The two readers of a standard list and its explanation file that the preset loaders use.

// action_1: reads the list file at `path` into listen_zeilen (line n into entry n, entries
// behind the file keep what they held), cv_anzahl (the lines read) and rows 1 to cv_anzahl of
// cv_tabelle (the fields of line r + 1 into columns 1 to 16). A list loaded this way is no saved
// list: Save asks for a name. A file that cannot be read, or has more than 256 lines or a line of
// more than 16 fields, changes nothing and is named in a message. True when the list was read.
bool action_1(Context& ctx, const QString& path);

// action_2: empties the explanation table, reads the explanation file at `path` into it block by
// block (rows 1, 2, ... in file order), shows the CV selected in CV_Nummer in the editor and
// enables editing. A file that is missing or broken leaves the explanations empty and is named in
// a message.
void action_2(Context& ctx, MainControls& haupt, const QString& path);

// The editor fields of the CV selected in CV_Nummer (aktuelle_cv = its index + 1): value, factory
// value, permitted values, description, and the explanation laid out as choosing the CV shows it.
void showSelectedCv(Context& ctx, MainControls& haupt);

// The data count as valid and the editor is open to changes: the speed-step menu, the save
// buttons and the editor fields enabled, the value box unlocked.
void enableEditing(Context& ctx, MainControls& haupt);
