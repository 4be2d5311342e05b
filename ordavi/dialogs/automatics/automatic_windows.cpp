/*
 * Registers the automatic program windows and commands with the window registry. It adds the bus
 * and fire-brigade editors with their menu entries and clear commands, plus the firmware choice
 * and help windows. For each kind it also adds a preset picker and an extended settings window.
 * One AutomaticPresets object is captured by every lambda, so the picker, the extended dialog, the
 * firmware choice and the preset loads all share its selection and flags. Each preset member's
 * command runs lade_automatik_vorgabe with steps that open these windows by name.
 */
#include "dialogs/automatics/automatic_windows.h"

#include "app/modal_window.h"
#include "app/texts_by_number.h"
#include "dialogs/automatics/automatic_editor.h"
#include "dialogs/automatics/automatic_editor_window.h"
#include "dialogs/automatics/extended_settings_window.h"
#include "dialogs/automatics/firmware_windows.h"
#include "dialogs/automatics/preset_loader.h"
#include "dialogs/automatics/preset_picker_window.h"
#include "platform/ui.h"

#include <memory>

namespace {

WindowResult showEditor(WindowEnv& env, AutomaticKind kind)
{
    // The editor lives on the stack and is shown modally through showModalWindow.
    AutomaticEditorWindow window(kind, env.ctx, env.haupt, env.parent);
    return showModalWindow(env, window);
}

// Asks with the given message and message 14, then clears the program. True when the user said Yes.
bool askAndClear(WindowEnv& env, int question)
{
    // The numbered question and message 14 are shown together, separated by a CR LF line break.
    const QString text = messageText(env.ctx, question) + QStringLiteral("\r\n") + messageText(env.ctx, 14);
    if (env.ctx.ui.message(text, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    clearAutomatic(env.ctx, env.haupt);
    return true;
}

// These names must match between addWindow and windows.open, so both places use the same helpers.
QString pickerName(AutomaticKind kind)
{
    return kind == AutomaticKind::Bus ? QStringLiteral("V_Busautomatik") : QStringLiteral("V_FWautomatik");
}

QString extendedName(AutomaticKind kind)
{
    return kind == AutomaticKind::Bus ? QStringLiteral("VA_Busautomatik") : QStringLiteral("VA_FWautomatik");
}

// The picker answers with the chosen preset; "Erweitert" hands the choice on to the extended
// dialog, whose record the load then applies. Abbrechen or the close box of either loads nothing.
void registerPresetWindows(WindowRegistry& windows, const std::shared_ptr<AutomaticPresets>& presets,
                           AutomaticKind kind)
{
    // The extended button sets erweitert_aktiv and opens the extended dialog, whose result becomes
    // the picker's result. Any other ending counts as cancelled unless the dialog was accepted.
    // The value is always the current auswahl for the kind.
    windows.addWindow(pickerName(kind), AfterWindow::Nothing, [presets, kind](WindowEnv& env) {
        PresetPickerWindow picker(kind, env.ctx, *presets, env.parent);
        const int code = env.ctx.ui.showModal(picker);
        if (code == PresetPickerWindow::ExtendedCode) {
            presets->erweitert_aktiv = true;
            return env.windows.open(extendedName(kind));
        }
        return WindowResult{code != QDialog::Accepted, presets->auswahl(kind)};
    });
    windows.addWindow(extendedName(kind), AfterWindow::Nothing, [presets, kind](WindowEnv& env) {
        ExtendedSettingsWindow window(kind, env.ctx, *presets, env.parent);
        // Leaving the extended dialog without accepting clears erweitert_aktiv and reports the
        // load as cancelled.
        if (env.ctx.ui.showModal(window) != QDialog::Accepted) {
            presets->erweitert_aktiv = false;
            return WindowResult{true, presets->auswahl(kind)};
        }
        return WindowResult{false, presets->auswahl(kind)};
    });
}

} // namespace

void registerAutomaticWindows(WindowRegistry& windows)
{
    // After either editor closes, the registry is told to read again in every case.
    windows.addWindow(QStringLiteral("Busautomatik"), AfterWindow::ReadAlways,
                      [](WindowEnv& env) { return showEditor(env, AutomaticKind::Bus); });
    windows.addWindow(QStringLiteral("FW_automatik"), AfterWindow::ReadAlways,
                      [](WindowEnv& env) { return showEditor(env, AutomaticKind::FireBrigade); });
    windows.addMenuWindow(QStringLiteral("mnu_bus"), QStringLiteral("Busautomatik"));
    windows.addMenuWindow(QStringLiteral("mnu_Feuerwehr_Einsatz"), QStringLiteral("FW_automatik"));
    windows.addCommand(QStringLiteral("mnu_bus_clear"), [](WindowEnv& env) { askAndClear(env, 13); });
    windows.addCommand(QStringLiteral("mnu_feuerwehr_clear"), [](WindowEnv& env) { askAndClear(env, 33); });
    // Clears with question 34, and reads every CV only if the user answered Yes.
    windows.addCommand(QStringLiteral("mnu_feuerwehr"), [](WindowEnv& env) {
        if (askAndClear(env, 34))
            env.lese_alle_cv();
    });

    // Created once here and kept alive by the lambdas that capture it, as long as the registry
    // holds them.
    auto presets = std::make_shared<AutomaticPresets>();
    // The explanation choice stores its file only when it names one; the cancel flag is its result.
    windows.addWindow(QStringLiteral("Firmware_Auswahl"), AfterWindow::Nothing, [presets](WindowEnv& env) {
        FirmwareChoiceWindow window(env.ctx, env.haupt, env.parent);
        // The help opener goes through the registry, so Firmware_Hilfe opens just as it would from
        // anywhere else.
        window.setHelpOpener([&env] { env.windows.open(QStringLiteral("Firmware_Hilfe")); });
        env.ctx.ui.showModal(window);
        if (!window.outcome().path.isEmpty())
            presets->erklaerung_pfad = window.outcome().path;
        // The value is 0; only the cancel flag matters to the caller.
        return WindowResult{window.outcome().abbruch, 0};
    });
    addModalWindow<FirmwareHelpWindow>(windows, QStringLiteral("Firmware_Hilfe"), AfterWindow::Nothing);
    registerPresetWindows(windows, presets, AutomaticKind::Bus);
    registerPresetWindows(windows, presets, AutomaticKind::FireBrigade);

    for (const PresetMember& member : presetMembers()) {
        // Each preset member gets its own menu command. The member is captured by reference, so it
        // must outlive the registry.
        windows.addCommand(member.menu, [presets, &member](WindowEnv& env) {
            PresetLoadSteps steps;
            steps.lese_alle_cv = env.lese_alle_cv;
            steps.pick = [&env, &member] {
                const WindowResult picked = env.windows.open(pickerName(member.kind));
                // A cancelled picker gives 0 rather than the selection.
                return picked.cancelled ? 0 : picked.value;
            };
            steps.chooseExplanation = [&env] {
                return env.windows.open(QStringLiteral("Firmware_Auswahl")).cancelled;
            };
            lade_automatik_vorgabe(env.ctx, env.haupt, *presets, member, steps);
        });
    }
}
