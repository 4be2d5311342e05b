#include "app/window_registry.h"
#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/driving_test_support.h"
#include "dialogs/driving/driving_windows.h"
#include "dialogs/driving/fahr_tabellen.h"
#include "dialogs/driving/pre_fahrstufen.h"
#include "dialogs/driving/speed_table_window.h"
#include "platform/title_width.h"
#include "tests/support/shown_window.h"
#include "texts/language_files.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

// The driving commands as the main window runs them, their windows answered by the test.
class DrivingWindowsTest : public DrivingTest
{
  protected:
    DrivingWindowsTest()
    {
        registerDrivingWindows(windows);
        windows.setEnvironment(ctx, haupt, nullptr, [this] { ++reads; });
        ctx.editor.decoder_gelesen = true;
    }

    // The next modal window is `Window`; `act` runs on it and gives its result.
    template <typename Window> void answer(std::function<int(Window&)> act)
    {
        ui.onModal([act](QDialog& dialog) {
            auto* window = dynamic_cast<Window*>(&dialog);
            EXPECT_TRUE(window) << "another window opened: " << dialog.objectName().toStdString();
            return window ? act(*window) : int(QDialog::Rejected);
        });
    }

    // The preset list of drive 1, whose start step is 10 and top step 100.
    void writePresetList()
    {
        writeFile(QStringLiteral("FS_listen/FS_CI26_12_CV2_CV5.fcr"),
                  {"CV-Nummer;CV-Wert;CV-Text", "2;10;Anfahren", "5;100;Hoechst"});
    }

    // Shows `window` as the user meets it; false when it never becomes active.
    [[nodiscard]] static bool shownActive(QWidget& window)
    {
        window.show();
        window.activateWindow();
        return waitUntilActive(&window);
    }

    // Types `keys` over the text of `box`, which takes the focus.
    static void typeOver(QLineEdit* box, const char* keys)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(keys));
    }

    WindowRegistry windows;
    int reads = 0;
};

TEST_F(DrivingWindowsTest, TheSpeedTableMenuOpensTheEditorThatFitsTheDecoder)
{
    const struct
    {
        int firmware;
        int option;
        const char* cv22;
        const char* window;
    } cases[] = {
        {2, 0, "32", "Fahrstufen"},  {2, 1, "32", "Fahr_Tabellen"}, {2, 1, "0", "Fahrstufen"},
        {4, 0, "0", "FahrstufenF5"}, {5, 0, "0", "Fahr_Tabellen"},  {6, 1, "32", "Fahrstufen"},
        {7, 0, "0", "Fahrstufen"},
    };
    for (const auto& c : cases) {
        ctx.decoder.firmware_nr = c.firmware;
        ctx.decoder.byte80_option = c.option;
        ctx.editor.cv_tabelle(22, 2) = QLatin1String(c.cv22);
        QString opened;
        // An editor is answered as taken over, the chooser as closed (it then opens nothing).
        ui.onModal([&opened](QDialog& dialog) {
            opened = dialog.objectName();
            return int(opened == QStringLiteral("Fahr_Tabellen") ? QDialog::Rejected : QDialog::Accepted);
        });
        windows.runCommand(QStringLiteral("mnu_fahrstufen"));
        EXPECT_EQ(opened, QLatin1String(c.window)) << c.firmware << " " << c.option << " " << c.cv22;
    }
    ctx.decoder.firmware_nr = 8;
    windows.runCommand(QStringLiteral("mnu_fahrstufen"));
    ctx.editor.decoder_gelesen = false;
    ui.answerMessage(Answer::Ok, text(32));
    windows.runCommand(QStringLiteral("mnu_fahrstufen"));
    EXPECT_EQ(reads, 0) << "no editor was cancelled";
}

TEST_F(DrivingWindowsTest, AReadBackTableIsViewedAndTheDecoderReadAfterwards)
{
    ctx.decoder.firmware_nr = 5;
    ctx.editor.cv_tabelle(164, 2) = QStringLiteral("135");
    QByteArray ram(225, '\0');
    for (int position = 1; position <= 225; ++position)
        ram[position - 1] = char(position);
    ctx.link.ram_puffer = ram;
    answer<Fahr_Tabellen>([this](Fahr_Tabellen& chooser) {
        EXPECT_EQ(chooser.Option1[2]->text(), captionText(ctx, 907) + QStringLiteral("7"));
        EXPECT_TRUE(chooser.Option1[0]->isChecked());
        chooser.Option1[2]->setChecked(true);
        chooser.Command1_Click();
        return chooser.result();
    });
    answer<Fahrstufen>([](Fahrstufen& editor) {
        for (int i = 0; i < 28; ++i)
            EXPECT_EQ(editor.editor().squareTop(i), float(111 - 2 * i)) << i;
        editor.Abbrechen_Click();
        return editor.result();
    });
    windows.runCommand(QStringLiteral("mnu_fahrstufen"));
    EXPECT_EQ(reads, 1);

    // Opened directly, the editor edits the programmable table again.
    ctx.decoder.firmware_nr = 6;
    answer<Fahrstufen>([](Fahrstufen& editor) {
        EXPECT_FALSE(editor.editor().readBack());
        editor.Uebernehmen_Click();
        return editor.result();
    });
    windows.runCommand(QStringLiteral("mnu_fahrstufen"));
    EXPECT_EQ(reads, 1) << "a take-over reads nothing";

    // Another RAM read replaced the tables: only the programmable one is offered.
    ctx.decoder.firmware_nr = 5;
    ctx.link.ram_puffer = QByteArray(512, '\0');
    answer<Fahr_Tabellen>([](Fahr_Tabellen& chooser) {
        EXPECT_FALSE(chooser.Option1[1]->isEnabled());
        EXPECT_TRUE(chooser.Option1[0]->isEnabled());
        chooser.reject();
        return int(QDialog::Rejected);
    });
    windows.runCommand(QStringLiteral("mnu_fahrstufen"));
    EXPECT_EQ(reads, 1) << "closing the chooser reads nothing";
}

TEST_F(DrivingWindowsTest, BrakingReadsAfterwardsAndPresetsOnlyAfterOk)
{
    answer<Bremsen>([](Bremsen& window) {
        window.CancelButton_Click();
        return window.result();
    });
    windows.runCommand(QStringLiteral("mnu_bremsen"));
    EXPECT_EQ(reads, 1);

    answer<Pre_Fahrstufen>([this](Pre_Fahrstufen& dialog) {
        EXPECT_EQ(dialog.windowTitle(), captionText(ctx, 476) + QLatin1Char(' ') + captionText(ctx, 483));
        dialog.Command2_Click();
        return dialog.result();
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("FS_CI46_12_CV2_CV5.fcr"));
    windows.runCommand(QStringLiteral("mnu_FS_CI46_1"));
    EXPECT_EQ(reads, 1) << "a cancelled preset writes and reads nothing";
    EXPECT_FALSE(ctx.results.abbruch);
}

// A value is checked when it is committed, not on every key, so a number is typed digit by digit:
// Enter and leaving the box check it with the messages of the refused value; OK (and so Enter)
// commits the box first and stops when the box refuses.
TEST_F(DrivingWindowsTest, PresetStepsAreCheckedWhenTheValueIsCommitted)
{
    writePresetList();
    Pre_Fahrstufen dialog(ctx, 1);
    ASSERT_TRUE(shownActive(dialog));

    typeOver(dialog.Fahrstufe28, "150");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'|').toStdString();
    dialog.Fahrstufe1->setFocus();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'|').toStdString();
    EXPECT_EQ(dialog.Fahrstufe28->text(), QStringLiteral("150"));

    const struct
    {
        const char* what;
        QLineEdit* box;
        const char* typed;
        std::function<void()> commit;
        int message;
        const char* putBack;
    } cases[] = {
        {"Enter", dialog.Fahrstufe28, "25", [&] { QTest::keyClick(dialog.Fahrstufe28, Qt::Key_Return); }, 136,
         "100"},
        {"leaving the box", dialog.Fahrstufe1, "2", [&] { dialog.Fahrstufe28->setFocus(); }, 133, "10"},
        {"OK", dialog.Fahrstufe28, "25", [&] { QTest::mouseClick(dialog.Command1, Qt::LeftButton); }, 136,
         "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        typeOver(c.box, c.typed);
        EXPECT_TRUE(ui.messages.isEmpty()) << "no message while typing";
        ui.answerMessage(Answer::Ok, text(c.message));
        c.commit();
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(c.box->text(), QLatin1String(c.putBack));
        EXPECT_TRUE(dialog.isVisible());
    }

    // Once the box takes the value, Enter goes on to OK.
    typeOver(dialog.Fahrstufe28, "150");
    QTest::keyClick(dialog.Fahrstufe28, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.values(), (std::pair{10, 150}));

    // Cancel checks nothing, also not the box that loses the focus as the window closes.
    Pre_Fahrstufen cancelled(ctx, 1);
    ASSERT_TRUE(shownActive(cancelled));
    ui.messages.clear();
    typeOver(cancelled.Fahrstufe28, "25");
    QTest::mouseClick(cancelled.Command2, Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'|').toStdString();
}

// Every commit of a typed value that the limits refuse is told, whatever the box held before: a
// refused top value typed again, and the preset's value put back, which the start value refuses too.
TEST_F(DrivingWindowsTest, EveryCommitOfARefusedPresetStepIsTold)
{
    writePresetList();
    Pre_Fahrstufen dialog(ctx, 1);
    ASSERT_TRUE(shownActive(dialog));
    const auto enter = [](QLineEdit* box, const char* keys) {
        typeOver(box, keys);
        QTest::keyClick(box, Qt::Key_Return);
    };
    // The values it takes are committed by leaving their boxes: Enter would go on to OK.
    typeOver(dialog.Fahrstufe28, "168");
    typeOver(dialog.Fahrstufe1, "140");
    dialog.Fahrstufe28->setFocus();
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'|').toStdString();

    const struct
    {
        const char* typed;
        QList<int> messages;
    } cases[] = {{"169", {135, 136}}, {"169", {135, 136}}, {"100", {136}}, {"100", {136}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.messages.clear();
        for (const int message : c.messages)
            ui.answerMessage(Answer::Ok, text(message));
        enter(dialog.Fahrstufe28, c.typed);
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.messages.size(), c.messages.size());
        EXPECT_EQ(dialog.Fahrstufe28->text(), QStringLiteral("100"));
    }
    dialog.Command2_Click();
}

// The window torn down while it is shown, a refused value still in its box, checks nothing.
TEST_F(DrivingWindowsTest, PresetStepsTornDownWhileShownCheckNothing)
{
    writePresetList();
    auto dialog = std::make_unique<Pre_Fahrstufen>(ctx, 1);
    ASSERT_TRUE(shownActive(*dialog));
    typeOver(dialog->Fahrstufe1, "2");
    dialog.reset();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'|').toStdString();
}

// The start and top speed presets open wide enough for their whole titles, which name the drive,
// in every language.
TEST(PresetStepsWindow, ShowsItsWholeTitleInEveryLanguage)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    for (int language = 1; language <= 5; ++language) {
        loadLanguageFiles(ctx, languageFilePrefix(language));
        for (int code = 1; code <= 5; ++code) {
            Pre_Fahrstufen window(ctx, code);
            window.show();
            EXPECT_GE(window.width(), titleBarWidth(window)) << window.windowTitle().toStdString();
            window.close();
        }
    }
    EXPECT_TRUE(ui.allUsed());
}

} // namespace
