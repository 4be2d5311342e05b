#include "dialogs/receiver/receiver_windows.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "app/window_registry.h"
#include "dialogs/receiver/generell.h"
#include "dialogs/receiver/help_viewer.h"
#include "dialogs/receiver/information.h"
#include "dialogs/receiver/receiver_presets.h"
#include "dialogs/receiver/servo.h"
#include "dialogs/receiver/servo_setup.h"
#include "dialogs/receiver/toggle.h"
#include "dialogs/receiver/turnout_model.h"
#include "dialogs/receiver/weiche.h"
#include "dialogs/receiver/window_support.h"
#include "link/korrektur_dialog.h"
#include "link/schreibe_cv.h"
#include "platform/ui.h"

#include <QPointer>
#include <array>

namespace {

using HelpKind = HelpViewer::Kind;

ReceiverLink linkOf(WindowEnv& env)
{
    return moduleLink(env.ctx, env.haupt, env.lese_alle_cv);
}

// One viewer of each kind at a time, opened modally or not: a second opening brings it to the front.
QPointer<HelpViewer>& openViewer(HelpKind kind)
{
    static std::array<QPointer<HelpViewer>, 3> viewers;
    return viewers[std::size_t(kind)];
}

bool raiseOpenViewer(HelpKind kind)
{
    HelpViewer* viewer = openViewer(kind);
    if (!viewer)
        return false;
    viewer->raise();
    viewer->activateWindow();
    return true;
}

WindowResult showViewerModal(WindowEnv& env, HelpKind kind)
{
    if (raiseOpenViewer(kind))
        return {};
    HelpViewer viewer(env.ctx, kind);
    if (!viewer.load())
        return {};
    openViewer(kind) = &viewer;
    env.ctx.ui.showModal(viewer);
    return {};
}

// The module help beside the general-mode window, which stays usable, and after it has closed.
void showViewerModeless(Context& ctx, HelpKind kind)
{
    if (raiseOpenViewer(kind))
        return;
    auto* viewer = new HelpViewer(ctx, kind);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (!viewer->load()) {
        delete viewer;
        return;
    }
    openViewer(kind) = viewer;
    viewer->show();
}

// What a set-up window blocks while it is open: the main window only leaves a help viewer
// opened beside it usable.
enum class Blocking
{
    Program,
    MainWindow,
};

// Shows a set-up window modally and hands back its result.
WindowResult showSetUp(WindowEnv& env, SetUpWindow& window, Blocking blocking = Blocking::Program)
{
    if (blocking == Blocking::MainWindow)
        window.setWindowModality(Qt::WindowModal);
    env.ctx.ui.showModal(window);
    return window.result();
}

// The types "2", "3" and "4", the ones with start and return positions, have a servo set-up.
bool hasTurnoutType(const Context& ctx)
{
    return positionRange(ctx.editor.cv_tabelle(39, 2)).has_value();
}

// The servo set-up window of the turnout type in CV39, then the read unless it was cancelled.
void servoSetup(WindowEnv& env)
{
    WindowResult result;
    if (hasTurnoutType(env.ctx))
        result = env.windows.open(QStringLiteral("Servo_Setup") + env.ctx.editor.cv_tabelle(39, 2));
    if (!result.cancelled)
        env.lese_alle_cv();
}

void registerHelpViewers(WindowRegistry& windows)
{
    for (HelpKind kind : {HelpKind::MovrixXt, HelpKind::Servo, HelpKind::Generell}) {
        windows.addWindow(HelpViewer::windowName(kind), AfterWindow::Nothing,
                          [kind](WindowEnv& env) { return showViewerModal(env, kind); });
    }
}

void registerSetUpWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("Generell"), AfterWindow::ReadUnlessCancelled, [](WindowEnv& env) {
        Generell dialog(env.ctx, linkOf(env),
                        {[&env] { env.windows.open(HelpViewer::windowName(HelpKind::Generell)); },
                         [&env] { showViewerModeless(env.ctx, HelpKind::MovrixXt); }},
                        env.parent);
        return showSetUp(env, dialog, Blocking::MainWindow);
    });
    windows.addWindow(QStringLiteral("Servo"), AfterWindow::ReadUnlessCancelled, [](WindowEnv& env) {
        Servo dialog(env.ctx, linkOf(env),
                     {[&env] { env.windows.open(HelpViewer::windowName(HelpKind::Servo)); },
                      [&env] { env.windows.open(HelpViewer::windowName(HelpKind::MovrixXt)); }},
                     env.parent);
        return showSetUp(env, dialog, Blocking::MainWindow);
    });
    windows.addWindow(QStringLiteral("Weiche"), AfterWindow::Nothing, [](WindowEnv& env) {
        Weiche dialog(env.ctx, linkOf(env),
                      {[&env] { zeige_korrektur40(env.ctx, env.haupt); },
                       [&env] { zeige_korrektur41(env.ctx, env.haupt); }},
                      env.parent);
        return showSetUp(env, dialog);
    });
    for (int positions = 2; positions <= 4; ++positions) {
        windows.addWindow(QStringLiteral("Servo_Setup%1").arg(positions), AfterWindow::Nothing,
                          [positions](WindowEnv& env) {
                              ServoSetup dialog(env.ctx, env.haupt, linkOf(env), positions, env.parent);
                              return showSetUp(env, dialog);
                          });
    }
    windows.addWindow(QStringLiteral("RZeit_Setup"), AfterWindow::Nothing);
    windows.addWindow(QStringLiteral("Toggle"), AfterWindow::Nothing, [](WindowEnv& env) {
        Toggle dialog(env.ctx, linkOf(env), env.parent);
        return showSetUp(env, dialog);
    });
    windows.addWindow(QStringLiteral("Information"), AfterWindow::Nothing, [](WindowEnv& env) {
        if (Information::describes(env.ctx)) {
            Information dialog(env.ctx, env.parent);
            env.ctx.ui.showModal(dialog);
        }
        return WindowResult{};
    });
}

} // namespace

void registerReceiverWindows(WindowRegistry& windows)
{
    registerSetUpWindows(windows);
    registerHelpViewers(windows);

    // The set-up window hands back the evaluation the user saved: 2 by vehicle class, 4 by
    // vehicle number; its editor follows.
    windows.addCommand(QStringLiteral("mnu_RCV_generell"), [](WindowEnv& env) {
        const WindowResult result = env.windows.open(QStringLiteral("Generell"));
        if (result.value == 2)
            env.windows.runCommand(QStringLiteral("mnu_auswerten_G"));
        if (result.value == 4)
            env.windows.runCommand(QStringLiteral("mnu_auswerten_F"));
    });
    windows.addMenuWindow(QStringLiteral("mnu_RCV_Servo"), QStringLiteral("Servo"));
    windows.addCommand(QStringLiteral("mnu_RCV_weiche"), [](WindowEnv& env) {
        if (env.windows.open(QStringLiteral("Weiche")).cancelled)
            return;
        // The turnout type met a failed line, or another kind of decoder refused it, whose servo is
        // not the module's either: no set-up follows, and no read.
        if (lineFailedInStep(env.ctx))
            return;
        servoSetup(env);
        env.lese_alle_cv();
    });
    // Asked for from the menu, a module without a turnout type says why no window opens.
    windows.addCommand(QStringLiteral("mnu_servo_setup"), [](WindowEnv& env) {
        if (!hasTurnoutType(env.ctx))
            showMessageNumber(env.ctx, 913);
        servoSetup(env);
    });
    windows.addMenuWindow(QStringLiteral("mnu_RZeit_setup"), QStringLiteral("RZeit_Setup"));
    windows.addMenuWindow(QStringLiteral("mnu_sonder_fct"), QStringLiteral("Toggle"));
    windows.addCommand(QStringLiteral("mnu_hilfe_XT"), [](WindowEnv& env) {
        if (env.ctx.editor.decoder_gelesen)
            env.windows.open(QStringLiteral("Information"));
    });

    // A preset holds the main window's commands off until its read has ended, so that nothing
    // else reaches the module between its writes.
    for (const ReceiverPreset& preset : receiverPresets()) {
        windows.addCommand(QLatin1String(preset.menuName), [preset](WindowEnv& env) {
            SeriesHold hold(env.parent);
            runPreset(env.ctx, linkOf(env), preset);
        });
    }
}
