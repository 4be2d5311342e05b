#pragma once

#include "dialogs/automatics/automatic_editor.h"
#include "loaders/standard_list_loader.h"

#include <QList>
#include <QString>
#include <functional>

class MainControls;
struct AutomaticPresets;

// One preset command: a family's bus or fire-brigade automatic presets.
struct PresetMember
{
    QString menu;
    AutomaticKind kind;
    // The standard-list command of the family: its layout, closing line and family values.
    QString familyMenu;
    // The preset file of choice n: "%1" takes the digit n.
    QString presetPattern;
    int cancelMessage;
    // Read when the explanation choice names no file or was cancelled: a set by language, or one
    // German name read in the user's language where it ships.
    LanguageFile fallback;
};

// The twelve preset commands in their menu order.
const QList<PresetMember>& presetMembers();

// The preset file of choice n (1 to 4) in the program folder, in the user's language where it
// ships.
QString presetPath(const PresetMember& member, int choice, int sprach_index);

// What the load asks of its windows: the picker returns the choice (0: none), the explanation
// choice returns true when it was cancelled or the identification failed.
struct PresetLoadSteps
{
    std::function<void()> lese_alle_cv;
    std::function<int()> pick;
    std::function<bool()> chooseExplanation;
};

// Loads a preset into the CV table and the main list, ready for the main window's write-all.
// Nothing is written to the decoder.
void lade_automatik_vorgabe(Context& ctx, MainControls& haupt, AutomaticPresets& presets,
                            const PresetMember& member, const PresetLoadSteps& steps);
