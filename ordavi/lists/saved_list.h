#pragma once

#include <QString>

class MainControls;
struct Context;

// Saving the list in memory as a saved vehicle list (*.mvr in CV_listen).

// Writes the list to `path` through a temporary file: sets the window title to the file's name,
// asks before it replaces an existing file (No keeps the file), and names file and reason when the
// write fails, leaving the old file as it was. True when the file was written.
bool save_data(Context& ctx, MainControls& haupt, const QString& path);

// Save: to the current saved list, or as Save As when there is none.
void mnu_save(Context& ctx, MainControls& haupt);
// Save As: the user names the file in CV_listen; a bare name gets ".mvr"; a file of the program
// folder itself is refused. The chosen file becomes the current saved list.
void mnu_save_as(Context& ctx, MainControls& haupt);

// The main window's title while a saved list is current: " [ ", the file's name, " ]".
QString listTitle(const QString& path);
