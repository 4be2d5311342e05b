#pragma once

class MainControls;
struct Context;

// The known drives whose speed-step and brake lists ship with the program.
enum class Drive
{
    CI26_12,
    CI26_24,
    CI46_12,
    CI46_24,
    Werk,
};

// The menu commands that load and save the speed-step and brake lists. They need a CV list in the
// table; they leave the paths of the current list files (aktuelle_datei) as they were, so that
// saving a CV list never lands on a speed-step or brake list.

// Loads the drive's two lists; only the brake list tells that it has been read.
void loadDriveLists(Context& ctx, MainControls& haupt, Drive drive);
// Loads a speed-step list and a brake list that the user chooses (none of the drives' own), and
// like a drive's tells once, by the brake list, that they have been read; cancelling either file
// dialog ends it silently.
void loadOwnLists(Context& ctx, MainControls& haupt);
// Saves the current values as the drive's two lists.
void saveDriveLists(Context& ctx, Drive drive);
// Saves the current values as two lists that the user names.
void saveOwnLists(Context& ctx);
