#include "app/context.h"
#include "app/main_controls.h"
#include "app/window_registry.h"
#include "main/hauptform.h"
#include "main/main_services.h"
#include "platform/settings_store.h"
#include "program/all_windows.h"
#include "tests/support/scripted_ui.h"
#include "texts/language_menu.h"
#include "texts/menu_tree.h"

#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Services without a decoder: writes, reads and measurements report false, the read-back reports
// the link as busy, and only loading a language succeeds, so a main window can be built without
// hardware.
struct NoServices : MainServices
{
    bool schreibe_cv(int) override { return false; }
    ReadBack decoder_rueck_lesen() override { return ReadBack::LinkBusy; }
    bool measureForSeries(int) override { return false; }
    bool lese_alle_cv() override { return false; }
    void lese_ram() override {}
    void warte_sekunden(double) override {}
    void zeige_korrektur40() override {}
    void zeige_korrektur41() override {}
    void zeige_sprachauswahl() override {}
    bool lade_sprache(int) override { return true; }
    void setze_menu_texte() override {}
};

// The menu items that carry a command: neither separators nor the parents of a submenu.
QStringList commandItems()
{
    QStringList names;
    const auto tree = mainMenuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        // An item is a submenu's parent when the next item of the flat tree is deeper; the last
        // item never is. With depths 1, 2, 2, the first is a parent and the other two are
        // commands.
        const bool parent = i + 1 < tree.size() && tree[i + 1].depth > tree[i].depth;
        if (!(tree[i].flags & MenuEntry::Separator) && !parent)
            names << QString::fromUtf8(tree[i].name);
    }
    return names;
}

class MenuCommands : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    ScriptedUi ui;
    // Declared after dir, so the temporary folder exists when the settings path is taken from it;
    // members are built in order of declaration.
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    // Follows ui and settings, which it takes by reference, for the same reason.
    Context ctx{ui, settings};
};

TEST_F(MenuCommands, EveryMenuItemHasACommandBuiltOrListedAsNotBuiltYet)
{
    WindowRegistry windows;
    registerAllWindows(windows);
    NoServices services;
    Hauptform window{ctx, services, windows};

    // Items named for languages 1 to 5 are exempt from needing a command.
    QStringList languageItems;
    for (int language = 1; language <= 5; ++language)
        languageItems << languageMenuEntryName(language);
    for (const QString& name : commandItems()) {
        if (!languageItems.contains(name)) {
            EXPECT_TRUE(windows.hasCommand(name)) << qPrintable(name) << " has no command";
        }
    }
}

// An item inside a menu whose command does nothing is shown disabled, so that nobody clicks it in
// vain; the menu bar's version caption is no item to click.
TEST_F(MenuCommands, ItemsWithoutAnActionAreDisabled)
{
    WindowRegistry windows;
    registerAllWindows(windows);
    NoServices services;
    Hauptform window{ctx, services, windows};

    QStringList inMenus;
    // Depth 0 is the menu bar itself, such as the version caption; only items inside a menu must
    // be disabled.
    for (const MenuEntry& entry : mainMenuTree()) {
        if (entry.depth > 0)
            inMenus << QString::fromUtf8(entry.name);
    }
    QStringList inert;
    for (const QString& name : windows.emptyCommands()) {
        if (!inMenus.contains(name))
            continue;
        inert << name;
        const QAction* item = window.findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << qPrintable(name);
        EXPECT_FALSE(item->isEnabled()) << qPrintable(name);
        EXPECT_TRUE(item->isVisible()) << qPrintable(name);
    }
    // Also fixes which empty commands sit in menus, in the order emptyCommands returns them.
    EXPECT_EQ(inert, (QStringList{"mnu_CI26", "mnu_CI46", "mnu_Werk", "mnu_servo1", "mnu_servo2"}));
}

// Runs every feature command with stand-in windows: each window it asks for must be registered,
// and the chains open their windows and reads in order.
TEST_F(MenuCommands, FeatureCommandsOpenRegisteredWindowsWithTheirFollowUps)
{
    WindowRegistry windows;
    registerAllWindows(windows);
    NoMainControls haupt;
    QStringList log;
    int answer = 0;
    bool cancel = false;
    // Every read a command asks for is logged as "read", in sequence with the window names.
    windows.setEnvironment(ctx, haupt, nullptr, [&] { log << QStringLiteral("read"); });
    windows.replaceOpeners([&](const QString& name, WindowEnv&) {
        log << name;
        return WindowResult{cancel, answer};
    });

    // Each case sets CV 39's text, decoder_gelesen, the answer and cancel, and lists the expected
    // log. For mnu_RCV_generell, an answer of 2 adds G_Receiver and its read after Generell, 4
    // adds F_Receiver instead, and cancel stops after Generell without a read.
    const struct
    {
        const char* command;
        const char* cv39;
        int answer;
        bool cancel;
        bool decoderRead;
        QStringList log;
    } cases[] = {
        {"mnu_dcc_adresse", "", 0, true, false, {"DCC_Adresse", "read"}},
        {"mnu_blaulicht", "", 0, true, false, {"Blaulicht", "read"}},
        {"mnu_licht60", "", 0, false, false, {"Lichtfunktion", "read"}},
        {"mnu_tsop", "", 0, false, false, {"TSOP"}},
        {"mnu_spur", "", 0, false, false, {"ZizoVoviziz"}},
        {"mnu_Lorry", "", 0, false, false, {"Lorry"}},
        {"mnu_auswerten_G", "", 0, false, false, {"G_Receiver", "read"}},
        {"mnu_auswerten_F", "", 0, true, false, {"F_Receiver"}},
        {"mnu_auswerten_GF", "", 0, false, false, {"GF_Receiver", "read"}},
        {"mnu_auswerten_GPF", "", 0, false, false, {"GPF_Receiver", "read"}},
        {"mnu_RCV_Servo", "", 0, false, false, {"Servo", "read"}},
        {"mnu_RCV_generell", "", 0, false, false, {"Generell", "read"}},
        {"mnu_RCV_generell", "", 2, false, false, {"Generell", "read", "G_Receiver", "read"}},
        {"mnu_RCV_generell", "", 4, false, false, {"Generell", "read", "F_Receiver", "read"}},
        {"mnu_RCV_generell", "", 0, true, false, {"Generell"}},
        {"mnu_RCV_weiche", "3", 0, false, false, {"Weiche", "Servo_Setup3", "read", "read"}},
        {"mnu_RCV_weiche", "1", 0, false, false, {"Weiche", "read", "read"}},
        {"mnu_RCV_weiche", "2", 0, true, false, {"Weiche"}},
        {"mnu_servo_setup", "4", 0, false, false, {"Servo_Setup4", "read"}},
        {"mnu_servo_setup", "2", 0, true, false, {"Servo_Setup2"}},
        {"mnu_servo_setup", "5", 0, false, false, {"read"}},
        {"mnu_RZeit_setup", "", 0, false, false, {"RZeit_Setup"}},
        {"mnu_sonder_fct", "", 0, false, false, {"Toggle"}},
        {"mnu_hilfe_XT", "", 0, false, false, {}},
        {"mnu_hilfe_XT", "", 0, false, true, {"Information"}},
        {"mnu_RCV_anzeigen", "", 0, false, false, {"Anzeigen"}},
        {"mnu_suchen_generell", "", 0, false, false, {"Suchen_Text"}},
        {"mnu_vergleichen", "", 0, false, false, {"Vergleichen"}},
        {"mnu_eeprom_show", "", 0, false, false, {"EEPROM"}},
        {"mnu_Firmware", "", 0, false, false, {"Upgrade"}},
        {"mnu_wartung_read", "", 0, false, false, {"WartungRead"}},
        {"mnu_wartung_save", "", 0, false, false, {"WartungWrite"}},
        {"mnu_about", "", 0, false, false, {"Ueber_uns"}},
        {"mnu_fahrstufen", "", 0, true, true, {"Fahrstufen", "read"}},
        {"mnu_fahrstufen", "", 0, false, true, {"Fahrstufen"}},
        {"mnu_bremsen", "", 0, true, false, {"Bremsen", "read"}},
        {"mnu_FS_Werk", "", 0, true, false, {"Pre_Fahrstufen"}},
        {"mnu_FS_CI26_1", "", 0, false, false, {"Pre_Fahrstufen", "read"}},
    };
    // The only box: the servo set-up without a turnout type says why it opens no window.
    ui.answerMessage(Answer::Ok);
    for (const auto& c : cases) {
        log.clear();
        // With "5", mnu_servo_setup opens no window, shows the one message box and only reads; "3"
        // for mnu_RCV_weiche adds Servo_Setup3.
        ctx.editor.cv_tabelle(39, 2) = QString::fromLatin1(c.cv39);
        ctx.editor.decoder_gelesen = c.decoderRead;
        answer = c.answer;
        cancel = c.cancel;
        EXPECT_TRUE(windows.runCommand(QLatin1String(c.command)));
        EXPECT_EQ(log, c.log) << c.command << " answer " << c.answer << " cancel " << c.cancel;
    }
    // The scripted Ok was asked for, so the message box did appear.
    EXPECT_TRUE(ui.allUsed());
    // Names the commands asked for that the registry lacks are collected, and there must be none.
    EXPECT_TRUE(windows.unknownNames().isEmpty()) << qPrintable(windows.unknownNames().join(' '));
}

// The windows the main window asks for by name are registered.
TEST_F(MenuCommands, WindowsTheMainWindowOpensAreRegistered)
{
    WindowRegistry windows;
    registerAllWindows(windows);
    // Windows the main window opens by name rather than through a menu command.
    for (const char* name : {"Suchen_Index", "frmSplash", "standart_liste_einlesen"})
        EXPECT_TRUE(windows.hasWindow(QLatin1String(name))) << name;
}

} // namespace
