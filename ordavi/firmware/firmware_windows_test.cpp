/*
 * Checks the firmware windows' registration: every window and command is built at once, and the
 * EEPROM command does not start a read when no image has been read. Both tests fill a fresh
 * WindowRegistry through registerFirmwareWindows before anything else.
 */
#include "app/main_controls.h"
#include "app/window_registry.h"
#include "firmware/firmware_test_support.h"
#include "firmware/firmware_windows.h"

namespace {

using FirmwareWindows = FirmwareTest;

TEST_F(FirmwareWindows, EveryWindowAndCommandIsBuilt)
{
    WindowRegistry windows;
    registerFirmwareWindows(windows);
    // Nothing may stay pending after registration; every window and command must already be built.
    EXPECT_TRUE(windows.pendingWindows().isEmpty());
    EXPECT_TRUE(windows.pendingCommands().isEmpty());
    for (const char* command : {"mnu_eeprom_show", "mnu_RAM", "mnu_Firmware", "mnu_wartung_read",
                                "mnu_wartung_save", "mnu_about", "mnu_download", "mnu_unzip"})
        EXPECT_TRUE(windows.hasCommand(QLatin1String(command))) << command;
}

TEST_F(FirmwareWindows, EepromMenuWithoutAReadImageOpensNothing)
{
    WindowRegistry windows;
    registerFirmwareWindows(windows);
    NoMainControls haupt;
    int reads = 0;
    // The last argument counts the reads the command would start, so the test can see that none
    // begins.
    windows.setEnvironment(ctx, haupt, nullptr, [&] { ++reads; });
    // The receive buffer holds 1025 bytes as if an earlier transaction had left them; the command
    // must not take them for a read image.
    ctx.link.empfangs_puffer = QByteArray(1025, '\x06'); // whatever the last transaction left
    ui.answerMessage(Answer::Ok, "M282");

    windows.runCommand(QStringLiteral("mnu_eeprom_show"));

    EXPECT_EQ(reads, 0);
}

} // namespace
