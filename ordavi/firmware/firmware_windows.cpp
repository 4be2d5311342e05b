/*
 * Registers the firmware and maintenance windows by name, the menu entries that open them, and
 * three menu commands. EEPROM and RAM open through zeige_eeprom and zeige_ram, and Upgrade is
 * built and runs Form_Load. WartungRead is a plain modal window, while WartungWrite and Ueber_uns
 * are shown by the helpers here. Every window is registered with AfterWindow::Nothing.
 */
#include "firmware/firmware_windows.h"

#include "app/modal_window.h"
#include "firmware/dump_window.h"
#include "firmware/ueber_uns.h"
#include "firmware/unzip_dialog.h"
#include "firmware/update_commands.h"
#include "firmware/upgrade.h"
#include "firmware/wartung_read.h"
#include "firmware/wartung_write.h"
#include "link/ram_lesen.h"
#include "platform/ui.h"

namespace {

WindowResult showWartungWrite(WindowEnv& env)
{
    // The date comes as a function, so the window asks for it itself rather than receiving a fixed
    // value.
    WartungWrite window(env.ctx, env.lese_alle_cv, &QDate::currentDate, env.parent);
    env.ctx.ui.showModal(window);
    // The first field of the result is the dialog_abgebrochen flag as the window left it.
    return {env.ctx.results.dialog_abgebrochen, 0};
}

WindowResult showAbout(WindowEnv& env)
{
    WindowRegistry& windows = env.windows;
    // The callback holds a reference to the registry and runs mnu_unzip through it, so the About
    // window can start the unzip command.
    Ueber_uns window(
        env.ctx, [&windows] { windows.runCommand(QStringLiteral("mnu_unzip")); }, env.parent);
    env.ctx.ui.showModal(window);
    return {};
}

} // namespace

void registerFirmwareWindows(WindowRegistry& windows)
{
    windows.addWindow(QStringLiteral("EEPROM"), AfterWindow::Nothing, [](WindowEnv& env) {
        zeige_eeprom(env.ctx, env.parent);
        return WindowResult{};
    });
    windows.addWindow(QStringLiteral("RAM"), AfterWindow::Nothing, [](WindowEnv& env) {
        zeige_ram(env.ctx, env.parent);
        return WindowResult{};
    });
    windows.addWindow(QStringLiteral("Upgrade"), AfterWindow::Nothing, [](WindowEnv& env) {
        Upgrade upgrade(env.ctx, env.haupt, env.parent);
        // Upgrade is not passed to showModal here; Form_Load is called on it directly.
        upgrade.Form_Load();
        return WindowResult{};
    });
    addModalWindow<WartungRead>(windows, QStringLiteral("WartungRead"), AfterWindow::Nothing);
    // The writer reads the decoder again itself.
    windows.addWindow(QStringLiteral("WartungWrite"), AfterWindow::Nothing, showWartungWrite);
    windows.addWindow(QStringLiteral("Ueber_uns"), AfterWindow::Nothing, showAbout);

    windows.addMenuWindow(QStringLiteral("mnu_eeprom_show"), QStringLiteral("EEPROM"));
    windows.addMenuWindow(QStringLiteral("mnu_Firmware"), QStringLiteral("Upgrade"));
    windows.addMenuWindow(QStringLiteral("mnu_wartung_read"), QStringLiteral("WartungRead"));
    windows.addMenuWindow(QStringLiteral("mnu_wartung_save"), QStringLiteral("WartungWrite"));
    windows.addMenuWindow(QStringLiteral("mnu_about"), QStringLiteral("Ueber_uns"));
    // The RAM view shows the block the command reads first.
    windows.addCommand(QStringLiteral("mnu_RAM"), [](WindowEnv& env) {
        lese_ram(env.ctx, env.haupt);
        // Opened after lese_ram, the RAM window shows ram_puffer as that read left it.
        env.windows.open(QStringLiteral("RAM"));
    });
    windows.addCommand(QStringLiteral("mnu_download"),
                       [](WindowEnv& env) { ladeUpdate(env.ctx, DownloadVoice::MainWindow); });
    windows.addCommand(QStringLiteral("mnu_unzip"),
                       [](WindowEnv& env) { unzip_befehl(env.ctx, env.parent); });
}
