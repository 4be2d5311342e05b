/*
 * Tests the window registry with a fixture whose read callback and windows append to one shared
 * log, so each case compares what ran and in which order. The constructor sets the environment, so
 * windows open in every test.
 */
#include "app/context.h"
#include "app/main_controls.h"
#include "app/window_registry.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WindowRegistryTest : public ::testing::Test
{
  protected:
    WindowRegistryTest()
    {
        // Reading all CVs only appends "read", so each follow-up shows in the log after the
        // window's name.
        windows.setEnvironment(ctx, haupt, nullptr, [this] { log << QStringLiteral("read"); });
    }

    // A window that logs its name and hands back `result`.
    void add(const QString& name, AfterWindow after, WindowResult result = {})
    {
        // Name and result are captured by value, so each window keeps its own after add returns.
        windows.addWindow(name, after, [this, name, result](WindowEnv&) {
            log << name;
            return result;
        });
    }

    QTemporaryDir dir;
    ScriptedUi ui;
    // Declared after dir so the settings file lies in the temporary folder; ctx needs ui and
    // settings declared before it.
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    NoMainControls haupt;
    WindowRegistry windows;
    QStringList log;
};

TEST_F(WindowRegistryTest, WhatFollowsAWindow)
{
    const struct
    {
        AfterWindow after;
        bool cancelled;
        QStringList log;
    } cases[] = {
        {AfterWindow::Nothing, false, {"W"}},
        {AfterWindow::ReadAlways, false, {"W", "read"}},
        {AfterWindow::ReadAlways, true, {"W", "read"}},
        {AfterWindow::ReadUnlessCancelled, false, {"W", "read"}},
        {AfterWindow::ReadUnlessCancelled, true, {"W"}},
    };
    // Adding "W" again each round replaces the previous entry; the value 7 shows the result comes
    // back whatever follows the window.
    for (const auto& c : cases) {
        log.clear();
        add(QStringLiteral("W"), c.after, {c.cancelled, 7});
        EXPECT_EQ(windows.open(QStringLiteral("W")).value, 7);
        EXPECT_EQ(log, c.log) << int(c.after) << c.cancelled;
    }
}

TEST_F(WindowRegistryTest, AWindowNotBuiltYetOpensNothingButItsFollowUpRuns)
{
    windows.addWindow(QStringLiteral("Blaulicht"), AfterWindow::ReadAlways);
    EXPECT_FALSE(windows.open(QStringLiteral("Blaulicht")).cancelled);
    EXPECT_EQ(log, QStringList{"read"});
    EXPECT_EQ(windows.pendingWindows(), QStringList{"Blaulicht"});
    EXPECT_TRUE(windows.unknownNames().isEmpty());
}

TEST_F(WindowRegistryTest, AnUnknownNameOpensNothingAndIsKept)
{
    windows.open(QStringLiteral("Nirgends"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(windows.unknownNames(), QStringList{"Nirgends"});
}

TEST_F(WindowRegistryTest, CommandsRunByNameAndOpenWindowsThroughTheRegistry)
{
    add(QStringLiteral("Vergleichen"), AfterWindow::Nothing);
    windows.addMenuWindow(QStringLiteral("mnu_vergleichen"), QStringLiteral("Vergleichen"));
    windows.addPendingCommand(QStringLiteral("mnu_open"));
    // An empty command still counts as registered, so runCommand returns true for it.
    windows.addCommand(QStringLiteral("mnu_version"), {});

    EXPECT_TRUE(windows.runCommand(QStringLiteral("mnu_vergleichen")));
    EXPECT_TRUE(windows.runCommand(QStringLiteral("mnu_open")));
    EXPECT_TRUE(windows.runCommand(QStringLiteral("mnu_version")));
    EXPECT_FALSE(windows.runCommand(QStringLiteral("mnu_unbekannt")));
    // Only the menu window logged: the pending and empty commands ran nothing, and Nothing adds no
    // read.
    EXPECT_EQ(log, QStringList{"Vergleichen"});
    EXPECT_EQ(windows.pendingCommands(), QStringList{"mnu_open"});
}

TEST_F(WindowRegistryTest, TheCancelFlagOfTheReadingMenuIsClearedAfterTheWindow)
{
    add(QStringLiteral("G_Receiver"), AfterWindow::ReadUnlessCancelled, {true, 0});
    // Set before opening, to show that a cancelled ReadUnlessCancelled window clears it.
    ctx.results.abbruch = true;
    windows.open(QStringLiteral("G_Receiver"));
    EXPECT_FALSE(ctx.results.abbruch);
}

} // namespace
