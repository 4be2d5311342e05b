/*
 * Registers the driving editors and their menu commands by name in a WindowRegistry. One
 * DrivingSession, shared by shared_ptr among the lambdas, carries a command's choice to the window
 * it opens next: the chooser's table for the step editor, and a menu item's preset code for the
 * preset dialog. Commands open windows by name, so each window's AfterWindow rule decides whether
 * the decoder is read afterwards.
 */
#include "dialogs/driving/driving_windows.h"

#include "app/modal_window.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/driving_session.h"
#include "dialogs/driving/editor_choice.h"
#include "dialogs/driving/fahr_tabellen.h"
#include "dialogs/driving/list_commands.h"
#include "dialogs/driving/pre_fahrstufen.h"
#include "dialogs/driving/series_write.h"
#include "dialogs/driving/speed_table_window.h"
#include "platform/ui.h"

#include <memory>

namespace {

// Builds the editor on the stack over the shared session and returns the result of the modal run.
template <typename Window> WindowResult showEditor(WindowEnv& env, DrivingSession& session)
{
    Window window(env.ctx, env.haupt, session, env.parent);
    return showModalWindow(env, window);
}

void registerSpeedTables(WindowRegistry& windows, const std::shared_ptr<DrivingSession>& session)
{
    windows.addWindow(QStringLiteral("Fahrstufen"), AfterWindow::Nothing,
                      [session](WindowEnv& env) { return showEditor<Fahrstufen>(env, *session); });
    windows.addWindow(QStringLiteral("FahrstufenF5"), AfterWindow::Nothing,
                      [session](WindowEnv& env) { return showEditor<FahrstufenF5>(env, *session); });
    // The chooser is scoped so that it is destroyed before the step editor opens; a rejected
    // chooser returns an empty result and opens nothing.
    windows.addWindow(QStringLiteral("Fahr_Tabellen"), AfterWindow::Nothing, [session](WindowEnv& env) {
        {
            Fahr_Tabellen chooser(env.ctx, env.parent);
            if (env.ctx.ui.showModal(chooser) != QDialog::Accepted)
                return WindowResult{};
            session->tabellen_quelle = chooser.chosenTable();
        }
        return env.windows.open(QStringLiteral("Fahrstufen"));
    });
    windows.addCommand(QStringLiteral("mnu_fahrstufen"), [session](WindowEnv& env) {
        if (!env.ctx.editor.decoder_gelesen) {
            showMessageNumber(env.ctx, 32);
            return;
        }
        // Cleared before the editor runs, so a flag left by an earlier command does not carry into
        // this one.
        env.ctx.results.abbruch = false;
        const QString window = speedEditorWindow(env.ctx);
        if (window.isEmpty())
            return;
        // An editor opened directly edits the programmable table, whatever was viewed before.
        if (window != QStringLiteral("Fahr_Tabellen"))
            session->tabellen_quelle = 0;
        // A cancelled editor may have left squares the decoder never got: the decoder is read again.
        if (env.windows.open(window).cancelled) {
            env.lese_alle_cv();
            // Cleared once more, so the command ends with the flag false whatever the read left in
            // it.
            env.ctx.results.abbruch = false;
        }
    });
}

void registerBraking(WindowRegistry& windows)
{
    // Braking reads the decoder after every close, cancelled or not; the menu item only names the
    // window.
    addModalWindow<Bremsen>(windows, QStringLiteral("Bremsen"), AfterWindow::ReadAlways);
    windows.addMenuWindow(QStringLiteral("mnu_bremsen"), QStringLiteral("Bremsen"));
}

void registerPresets(WindowRegistry& windows, const std::shared_ptr<DrivingSession>& session)
{
    windows.addWindow(
        QStringLiteral("Pre_Fahrstufen"), AfterWindow::ReadUnlessCancelled, [session](WindowEnv& env) {
            const int code = session->fs_vorgabe_code;
            std::pair<int, int> values;
            {
                Pre_Fahrstufen dialog(env.ctx, code, env.parent);
                // Rejected returns WindowResult{true} before any CV is written; the window is
                // registered with ReadUnlessCancelled.
                if (env.ctx.ui.showModal(dialog) != QDialog::Accepted)
                    return WindowResult{true};
                values = dialog.values();
            }
            // The start step always goes to CV2, and the top step to the CV that presetTopCv picks
            // for the code; the outcome is told with message 235.
            const SeriesOutcome outcome =
                writeSeries(env.ctx, env.haupt, {{2, values.first}, {presetTopCv(code), values.second}});
            tellSeriesOutcome(env.ctx, outcome, 235);
            return WindowResult{};
        });
    const char* const items[] = {"mnu_FS_CI26_1", "mnu_FS_CI26_2", "mnu_FS_CI46_1", "mnu_FS_CI46_2",
                                 "mnu_FS_Werk"};
    // Item k-1 of the array belongs to code k, so codes 1 to 5 follow the array's order; each
    // command captures its code by value.
    for (int code = 1; code <= 5; ++code) {
        windows.addCommand(QLatin1String(items[code - 1]), [session, code](WindowEnv& env) {
            session->fs_vorgabe_code = code;
            env.windows.open(QStringLiteral("Pre_Fahrstufen"));
        });
    }
}

void registerLists(WindowRegistry& windows)
{
    const struct
    {
        const char* load;
        const char* save;
        Drive drive;
    } drives[] = {
        {"mnu_Eg_CI26_1", "mnu_Sg_CI26_1", Drive::CI26_12},
        {"mnu_Eg_CI26_2", "mnu_Sg_CI26_2", Drive::CI26_24},
        {"mnu_Eg_CI46_1", "mnu_Sg_CI46_1", Drive::CI46_12},
        {"mnu_Eg_CI46_2", "mnu_Sg_CI46_2", Drive::CI46_24},
        {"mnu_Eg_Werk", "mnu_Sg_Werk", Drive::Werk},
    };
    for (const auto& d : drives) {
        const Drive drive = d.drive;
        windows.addCommand(QLatin1String(d.load),
                           [drive](WindowEnv& env) { loadDriveLists(env.ctx, env.haupt, drive); });
        windows.addCommand(QLatin1String(d.save),
                           [drive](WindowEnv& env) { saveDriveLists(env.ctx, drive); });
    }
    windows.addCommand(QStringLiteral("mnu_Eg_EigenFz"),
                       [](WindowEnv& env) { loadOwnLists(env.ctx, env.haupt); });
    windows.addCommand(QStringLiteral("mnu_Sg_EigenFz"), [](WindowEnv& env) { saveOwnLists(env.ctx); });
}

} // namespace

void registerDrivingWindows(WindowRegistry& windows)
{
    // Created once here and shared by the speed-table and preset registrations, so it lives as
    // long as any registered lambda holds it.
    auto session = std::make_shared<DrivingSession>();
    registerSpeedTables(windows, session);
    registerBraking(windows);
    registerPresets(windows, session);
    registerLists(windows);
    // The main window's "Bremsen & Beschleunigen" items carry no action of their own.
    for (const char* name : {"mnu_CI46", "mnu_CI26", "mnu_Werk"})
        windows.addCommand(QLatin1String(name), {});
}
