#pragma once

class QMainWindow;
struct Context;

// The load operations of the five languages: each reads its three language files from the
// program folder into the text tables, puts the captions on the main window and, once the
// start-up is over (start_phase 0), its menu captions; Qt's own words (message box buttons, file
// and print dialogs) follow. A missing file ends the program.
void lade_sprache_deutsch(Context& ctx, QMainWindow& form);
void lade_sprache_dutch(Context& ctx, QMainWindow& form);
void lade_sprache_english(Context& ctx, QMainWindow& form);
void lade_sprache_spanisch(Context& ctx, QMainWindow& form);
void lade_sprache_franz(Context& ctx, QMainWindow& form);

// Runs the load operation of language 1 to 5 (sprach_index), the start-up's and the language
// menu's way to them; false, with nothing done, for any other number.
bool lade_sprache(Context& ctx, QMainWindow& form, int sprach_index);
