#pragma once

#include <QString>

class MainControls;
struct Context;

// The main window's list procedures. A read sets every value that differs from the CV's current
// value as its pending value and marks it in the main list; a value equal to the current one takes
// a value typed for the CV back. Nothing goes to the decoder. A file
// with a fault anywhere changes nothing: its message names the file and the line.

// Reads the speed-step list at `path`. The completion message shows unless `quiet` (or
// ohne_meldung) says otherwise.
void lese_fs_liste(Context& ctx, MainControls& haupt, const QString& path, bool quiet = false);
// Reads the brake list at `path`, likewise.
void lese_abs_liste(Context& ctx, MainControls& haupt, const QString& path, bool quiet = false);

// Writes the brake list to `brakePath` and the speed-step list to `stepsPath` from the current
// values of the CV table, after asking before each existing file is replaced (No writes neither).
// The pair is written as one: a write that fails (a full disk, a missing folder) names both files
// and the reason, and leaves both as they were. True when both were written.
bool speichere_fs_abs_liste(Context& ctx, const QString& stepsPath, const QString& brakePath);
