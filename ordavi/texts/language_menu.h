#pragma once

#include <QString>
#include <functional>

class QMainWindow;
class QObject;
struct Context;

// The program name of the language menu's item for language 1 to 5 (mnu_german ... mnu_franz).
QString languageMenuEntryName(int sprach_index);

// Gives the check mark to the item of the language and takes it from the other four.
void setze_sprach_haken(QObject& form, int sprach_index);

// A choice from the language menu: the new language is checked and loaded, captions and menu
// captions change at once, and it is stored as "Language" once its files have loaded. The CV list
// keeps its lines with their values and marks, its words now the new language's; the description
// and the explanation are emptied, and `languageChanged` (when given) lets the window show them
// anew. The title names what it named before, in the new language, and so do the captions that
// name the device read or the speed table to write; what a read established (the memory layout
// among it) stays as it was.
void waehle_sprache(Context& ctx, QMainWindow& form, int sprach_index,
                    const std::function<void()>& languageChanged = {});

// Makes the five items checkable and runs waehle_sprache when one is chosen.
void connectLanguageMenu(Context& ctx, QMainWindow& form, const std::function<void()>& languageChanged = {});
