#pragma once

#include <functional>

class MainControls;
struct Context;

// What opening a saved list needs of other windows: the read of all CVs (offered when no decoder
// has been read) and the turnout correction windows of CV40 and CV41.
struct OpenHooks
{
    std::function<void()> lese_alle_cv;
    std::function<void(int cv)> zeige_korrektur; // 40 or 41
};

// mnu_open: opens a saved vehicle list from CV_listen and makes it the list of the main window:
// the CV table, the explanations of its family, firmware variant and language, the selected CV,
// the main list in the family's layout, the identity lines and the editing controls. The whole
// file is checked first: a refused file, an XT check that fails (after a read of an XT module)
// and Yes at the row-count question leave the list, the title and the current saved list as
// they were. A change of language describes the list's CVs in the new language, from the standard
// list and the explanations of its decoder; the file's own lines stay, and Save writes them so.
void mnu_open(Context& ctx, MainControls& haupt, const OpenHooks& hooks);

// List E: data valid; the speed-step editor, the write buttons, the CV chooser and fields, Save
// and Save As enabled; the search and comparison menus shown.
void enableOpenedList(Context& ctx, MainControls& haupt);
