#pragma once

#include <QString>

class MainControls;
struct Context;

// Saving the list in memory as a saved vehicle list (*.mvr in CV_listen).

enum class SaveResult
{
    Written,
    Declined, // No to replacing the existing file: the file is kept, the title names it
    Failed,   // the file could not be written: a message, and the old file and the title as they were
};

// Writes the list to `path` through a temporary file: sets the window title to the file's name,
// asks before it replaces an existing file, and names file and reason when the write fails. A list
// whose file could not be opened again is not written: the message names the line that would fail.
SaveResult save_data(Context& ctx, MainControls& haupt, const QString& path);

// Save: to the current saved list, or as Save As when there is none.
void mnu_save(Context& ctx, MainControls& haupt);
// Save As: the user names the file in CV_listen; a bare name gets ".mvr"; a file of the program
// folder itself is refused. The chosen file becomes the current saved list, unless it could not be
// written: then the current saved list stays the one before.
void mnu_save_as(Context& ctx, MainControls& haupt);

// The main window's title while a saved list is current: " [ ", the file's name, " ]".
QString listTitle(const QString& path);
