#include "firmware/firmware_windows.h"

#include "app/window_registry.h"
#include "link/ram_lesen.h"

void registerFirmwareWindows(WindowRegistry& windows)
{
    for (const char* name : {"EEPROM", "RAM", "Upgrade", "WartungRead", "WartungWrite", "Ueber_uns"})
        windows.addWindow(QLatin1String(name), AfterWindow::Nothing);
    windows.addMenuWindow(QStringLiteral("mnu_eeprom_show"), QStringLiteral("EEPROM"));
    windows.addMenuWindow(QStringLiteral("mnu_Firmware"), QStringLiteral("Upgrade"));
    windows.addMenuWindow(QStringLiteral("mnu_wartung_read"), QStringLiteral("WartungRead"));
    windows.addMenuWindow(QStringLiteral("mnu_wartung_save"), QStringLiteral("WartungWrite"));
    windows.addMenuWindow(QStringLiteral("mnu_about"), QStringLiteral("Ueber_uns"));
    // The RAM view shows the block the command reads first.
    windows.addCommand(QStringLiteral("mnu_RAM"), [](WindowEnv& env) {
        lese_ram(env.ctx, env.haupt);
        env.windows.open(QStringLiteral("RAM"));
    });
    windows.addPendingCommand(QStringLiteral("mnu_download"));
    windows.addPendingCommand(QStringLiteral("mnu_unzip"));
}
