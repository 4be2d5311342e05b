/*
 * Tests the preset windows as widgets and through the window registry. It covers the extended
 * dialog's opening state, OK checks and page keys, and the wrapped texts' heights. It also checks
 * the picker's result, the explanation choice window, and a whole preset command run through its
 * windows. The fixture numbers every text and caption, so messages and captions are checked as "M"
 * or "C" plus their number. ScriptedUi's onModal handlers click through each modal dialog in the
 * order the dialogs open.
 */
#include "app/context.h"
#include "app/main_controls.h"
#include "app/window_registry.h"
#include "dialogs/automatics/automatic_editor_window.h"
#include "dialogs/automatics/automatic_windows.h"
#include "dialogs/automatics/extended_settings.h"
#include "dialogs/automatics/extended_settings_window.h"
#include "dialogs/automatics/preset_picker_window.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/shown_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PresetWindows : public ::testing::Test
{
  protected:
    PresetWindows()
    {
        for (int n = 1; n <= 1000; ++n) {
            ctx.texts.texte_var[n] = QStringLiteral("    M%1").arg(n);
            ctx.texts.texte_cap[n] = QStringLiteral("    C%1\t").arg(n);
        }
    }

    // Writes into column 2, the CV value column.
    void setCvs(const QMap<int, QString>& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            ctx.editor.cv_tabelle(it.key(), 2) = it.value();
    }

    // Finds a named child and records a failed expectation when there is none.
    template <typename T> static T* child(QDialog& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    ScriptedUi ui;
    SettingsStore settings{QString()};
    Context ctx{ui, settings};
    NoMainControls haupt;
    AutomaticPresets presets;
};

// CV112 and CV21 values paired with the states the extended dialog must open with; lights holds
// Licht2 first and the five other lights after it.
struct OpeningCase
{
    const char* cv112;
    const char* cv21;
    int blinker;
    std::array<bool, 6> lights; // Licht2, Licht3, Licht4, Blaulicht, Frontblitzer, Licht1
    int busTsop;
    int fireTsop;
};

TEST_F(PresetWindows, ExtendedDialogsOpenOnWholeValues)
{
    const OpeningCase cases[] = {
        {"1", "4", 0, {false, false, false, false, false, false}, 0, 0},
        {"2", "8", 1, {false, false, false, false, false, false}, 1, -1},
        {"3", "24", 2, {false, false, false, false, false, false}, 2, 2},
        {"131", "0", -1, {false, false, false, false, false, true}, -1, -1},
        {"4", "12", -1, {true, false, false, false, false, false}, -1, -1},
        {"74", "5", -1, {false, true, false, false, true, false}, -1, -1},
        {"x", "", -1, {false, false, false, false, false, false}, -1, -1},
    };
    for (const OpeningCase& c : cases) {
        // CV110 and CV103 fill the Fahrstufe_1 and Haltezeit boxes, the same for both kinds.
        setCvs({{112, c.cv112}, {21, c.cv21}, {110, "7"}, {103, "300"}});
        for (AutomaticKind kind : {AutomaticKind::Bus, AutomaticKind::FireBrigade}) {
            const ExtendedSettings s = loadExtendedSettings(ctx, kind);
            EXPECT_EQ(s.blinker, c.blinker) << c.cv112;
            EXPECT_EQ(s.licht2, c.lights[0]) << c.cv112;
            // A case's lights[i + 1] is the settings' light i, because lights[0] is Licht2.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(s.lights[std::size_t(i)], c.lights[std::size_t(i + 1)])
                    << c.cv112 << " light " << i;
            // CV21 "8" opens as 1 for the bus but -1 for the fire brigade; the other values open
            // the same for both kinds.
            EXPECT_EQ(s.tsop, kind == AutomaticKind::Bus ? c.busTsop : c.fireTsop) << "CV21 " << c.cv21;
            EXPECT_EQ(s.values[std::size_t(ExtendedBox::Fahrstufe_1)], "7");
            EXPECT_EQ(s.values[std::size_t(ExtendedBox::Haltezeit)], "300");
            EXPECT_EQ(s.preset, 0);
        }
    }
}

TEST_F(PresetWindows, ExtendedOkFillsTheRecord)
{
    // Record slots 1 to 6 come from CVs 110, 105, 109, 103, 104 and 106 in that order, as the
    // expected record below shows.
    setCvs({{110, "10"}, {105, "12"}, {109, "5"}, {103, "0"}, {104, "6"}, {106, "2"}, {112, "0"}, {21, "0"}});
    // OK leaves slots 0 and 20 alone and overwrites slot 11.
    presets.records.bus_werte[0] = 77;
    presets.records.bus_werte[20] = -3;
    presets.records.bus_werte[11] = 5;
    ExtendedSettingsWindow window(AutomaticKind::Bus, ctx, presets);
    // OK without a preset keeps the window open and the record as it was.
    ui.answerMessage(Answer::Ok, QStringLiteral("M291"));
    window.cmdOK->click();
    EXPECT_EQ(window.result(), 0);
    EXPECT_EQ(presets.records.bus_werte[11], 5);

    // Choosing preset 1 sets bus_auswahl at once and sets the preset's blinker and light boxes.
    window.Option1[0]->click();
    EXPECT_EQ(presets.bus_auswahl, 1);
    EXPECT_TRUE(window.Blinker[2]->isChecked());
    EXPECT_FALSE(window.Licht2->isChecked());
    window.Blinker[1]->click();
    window.lights[0]->click(); // Licht3
    window.lights[2]->click(); // Blaulicht
    window.TSOP[1]->click();
    window.cmdOK->click();

    EXPECT_EQ(window.result(), QDialog::Accepted);
    // Slots 1 to 6 hold 10, 12, 5, 0, 6 and 2 from the CVs; slots 0 and 20 keep 77 and -3.
    const AutomaticRecord expected{77, 10, 12, 5, 0, 6, 2, 0, 0, -1, 0, 0, 1, 0, 1, 0, 0, 0, -1, 0, -3};
    EXPECT_EQ(presets.records.bus_werte, expected);
    EXPECT_EQ(presets.records.fw_werte, AutomaticRecord{});
}

TEST_F(PresetWindows, ExtendedOkChecksTheBoxesAsTheEditorsDo)
{
    // A CV110 of 29 is refused on the first OK: message 249 shows, the box becomes 28 and turns
    // red, and page 3 opens.
    setCvs({{110, "29"}, {105, "12"}, {109, "5"}, {103, "0"}, {104, "6"}, {106, "2"}});
    ExtendedSettingsWindow window(AutomaticKind::FireBrigade, ctx, presets);
    window.Option1[1]->click();
    EXPECT_EQ(presets.fw_auswahl, 2);
    EXPECT_TRUE(window.Licht2->isChecked());
    // The fire brigade has no second TSOP option.
    EXPECT_EQ(window.TSOP[1], nullptr);
    ui.answerMessage(Answer::Ok, QStringLiteral("M249"));
    window.cmdOK->click();

    QLineEdit* box = window.boxes[std::size_t(ExtendedBox::Fahrstufe_1)];
    EXPECT_EQ(box->text(), "28");
    EXPECT_TRUE(box->styleSheet().contains("255, 128, 128"));
    EXPECT_EQ(window.tbsOptions->currentIndex(), 3);
    EXPECT_EQ(presets.records.fw_werte, AutomaticRecord{});
    // The second OK finds the corrected box and fills the record.
    window.cmdOK->click();
    EXPECT_EQ(presets.records.fw_werte[1], 28);
    EXPECT_EQ(presets.records.fw_werte[7], 1);
    EXPECT_EQ(presets.records.fw_werte[10], -1);
}

// Ctrl+Tab pressed on any control of the window, the buttons below the pages among them.
TEST_F(PresetWindows, CtrlTabWrapsThroughThePages)
{
    ExtendedSettingsWindow window(AutomaticKind::Bus, ctx, presets);
    window.show();
    window.activateWindow();
    // Key clicks reach the window only once it is active.
    ASSERT_TRUE(waitUntilActive(&window));
    window.cmdOK->setFocus();
    QList<int> pages;
    // Five Ctrl+Tab presses walk through pages 1 to 4 and wrap back to 0.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(window.cmdOK, Qt::Key_Tab, Qt::ControlModifier);
        pages << window.tbsOptions->currentIndex();
    }
    EXPECT_EQ(pages, (QList<int>{1, 2, 3, 4, 0}));
    QTest::keyClick(window.cmdOK, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.tbsOptions->currentIndex(), 0) << "Ctrl+Shift+Tab is no key of the window";
}

// Each wrapped text shows all its lines and keeps clear of the next one.
void expectWholeTexts(QDialog& dialog, const QStringList& names)
{
    dialog.show();
    // Three rounds of event processing let the layout settle before sizes are read.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    int previousBottom = -1;
    for (const QString& name : names) {
        const QLabel* note = dialog.findChild<QLabel*>(name);
        ASSERT_NE(note, nullptr) << qPrintable(name);
        // Works out the height the text needs at the label's own width, without its margins.
        const int textWidth = note->contentsRect().width() - 2 * note->margin();
        const QRect lines = note->fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX),
                                                             Qt::TextWordWrap, note->text());
        EXPECT_GE(note->contentsRect().height() - 2 * note->margin(), lines.height()) << qPrintable(name);
        const QRect place(note->mapTo(&dialog, QPoint(0, 0)), note->size());
        // Names are listed top to bottom, and each label must start at or below the bottom of the
        // one before.
        EXPECT_GE(place.top(), previousBottom) << qPrintable(name);
        previousBottom = place.bottom();
    }
}

TEST_F(PresetWindows, LongTextsShowEveryLine)
{
    const QString sentence = QStringLiteral("Eine lange Beschreibung der Vorgabe mit vielen Worten. ");
    // Long captions for the texts on the extended dialog's tallest page and for the editor's sound
    // explanations.
    for (int n = 308; n <= 314; ++n)
        ctx.texts.texte_cap[n] = QStringLiteral("    ") + sentence.repeated(3) + QLatin1Char('\t');
    for (int n = 768; n <= 787; ++n)
        ctx.texts.texte_cap[n] = QStringLiteral("    ") + sentence + QLatin1Char('\t');

    // The descriptions on the tallest page of the extended dialog.
    ExtendedSettingsWindow extended(AutomaticKind::FireBrigade, ctx, presets);
    expectWholeTexts(extended, {"Text1_0", "Text1_1", "Text1_2", "Text1_3"});
    // The sound explanations in the narrow column of the editor.
    AutomaticEditorWindow editor(AutomaticKind::FireBrigade, ctx, haupt);
    expectWholeTexts(editor, {"Text2_2", "Text2_3", "Text2_4"});
}

TEST_F(PresetWindows, PickerAnswersTheLastChoice)
{
    PresetPickerWindow picker(AutomaticKind::FireBrigade, ctx, presets);
    // A fire-brigade picker's title is text 616 plus the offset 30.
    EXPECT_EQ(picker.windowTitle(), "C646");
    ui.answerMessage(Answer::Ok, QStringLiteral("M291"));
    picker.OKButton->click();
    EXPECT_EQ(picker.result(), 0);
    picker.Option1[1]->click();
    // The last click wins: option index 3 stores 4.
    picker.Option1[3]->click();
    picker.OKButton->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(presets.fw_auswahl, 4);
    EXPECT_EQ(presets.bus_auswahl, 0);
}

// The registered windows: a cancel anywhere loads nothing, "Erweitert" hands on to the extended dialog.
TEST_F(PresetWindows, RegisteredPickerAndExtendedDialog)
{
    setCvs({{110, "10"}, {105, "10"}, {109, "5"}, {103, "20"}, {104, "5"}, {106, "2"}});
    WindowRegistry windows;
    registerAutomaticWindows(windows);
    windows.setEnvironment(ctx, haupt, nullptr, [] {});
    // Builds an onModal handler that clicks the named buttons in order and returns the dialog's
    // result.
    auto clicks = [](QList<const char*> names) {
        return [names](QDialog& dialog) {
            for (const char* name : names)
                dialog.findChild<QAbstractButton*>(QLatin1String(name))->click();
            return dialog.result();
        };
    };

    // The picker's third option gives 3.
    ui.onModal(clicks({"Option1_2", "OKButton"}));
    WindowResult result = windows.open(QStringLiteral("V_Busautomatik"));
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.value, 3);

    ui.onModal(clicks({"Option1_1", "Command2"}));
    EXPECT_TRUE(windows.open(QStringLiteral("V_Busautomatik")).cancelled);

    // "Erweitert" hands on to the extended dialog, and its choice (index 3, value 4) becomes the
    // answer.
    ui.onModal(clicks({"Option1_0", "Command1"})).onModal(clicks({"Option1_3", "cmdOK"}));
    result = windows.open(QStringLiteral("V_FWautomatik"));
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.value, 4);

    // Command1 clicked in the picker and then in the extended dialog ends cancelled.
    ui.onModal(clicks({"Command1"})).onModal(clicks({"Command1"}));
    EXPECT_TRUE(windows.open(QStringLiteral("V_FWautomatik")).cancelled);
    EXPECT_TRUE(ui.allUsed());
}

} // namespace

namespace {

TEST_F(PresetWindows, ExplanationChoiceWindow)
{
    // Type code 14 is the MV04 firmware that the option texts name.
    ctx.decoder.typ_code = QStringLiteral("14");
    WindowRegistry windows;
    registerAutomaticWindows(windows);
    windows.setEnvironment(ctx, haupt, nullptr, [] {});

    QString helpButton;
    bool stillChosen = false;
    // Command1 opens a help dialog that the second handler answers, nested inside the first; the
    // choice must still be checked after it.
    ui.onModal([&](QDialog& dialog) {
          EXPECT_EQ(dialog.objectName(), "Firmware_Auswahl");
          EXPECT_EQ(dialog.findChild<QRadioButton*>("Option1_0")->text(), "M426MV04C259");
          EXPECT_EQ(dialog.findChild<QRadioButton*>("Option1_1")->text(), "C260 MV04 C261");
          dialog.findChild<QRadioButton*>("Option1_0")->click();
          dialog.findChild<QPushButton*>("Command1")->click();
          stillChosen = dialog.findChild<QRadioButton*>("Option1_0")->isChecked();
          dialog.findChild<QPushButton*>("OKButton")->click();
          return dialog.result();
      }).onModal([&](QDialog& help) {
        helpButton = help.findChild<QPushButton*>("cmdOK")->text();
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(windows.open(QStringLiteral("Firmware_Auswahl")).cancelled);
    EXPECT_EQ(helpButton, "C609");
    EXPECT_TRUE(stillChosen);

    ui.onModal([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("Command2")->click();
        return dialog.result();
    });
    EXPECT_TRUE(windows.open(QStringLiteral("Firmware_Auswahl")).cancelled);
    EXPECT_TRUE(ui.allUsed());
}

} // namespace

namespace {

// A preset command through its windows: the picker's Abbrechen loads nothing; a cancelled
// explanation choice shows the member's message and the preset still loads.
TEST_F(PresetWindows, PresetCommandThroughItsWindows)
{
    ctx.editor.decoder_gelesen = true;
    setCvs({{100, "before"}});
    WindowRegistry windows;
    registerAutomaticWindows(windows);
    windows.setEnvironment(ctx, haupt, nullptr, [] {});
    auto click = [](const char* first, const char* second) {
        return [first, second](QDialog& dialog) {
            for (const char* name : {first, second})
                dialog.findChild<QAbstractButton*>(QLatin1String(name))->click();
            return dialog.result();
        };
    };

    // With the picker's Abbrechen, the command is handled but nothing loads.
    ui.onModal(click("Option1_2", "Command2"));
    EXPECT_TRUE(windows.runCommand(QStringLiteral("mnu_MV05_FW")));
    EXPECT_EQ(ctx.editor.cv_tabelle(100, 2), "before");

    // Preset 3 is picked and the explanation choice is cancelled, so member message 225 shows and
    // preset 3 loads with the fallback.
    ui.onModal(click("Option1_2", "OKButton")).onModal(click("Option1_0", "Command2"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M225"));
    EXPECT_TRUE(windows.runCommand(QStringLiteral("mnu_MV05_FW")));
    EXPECT_EQ(ctx.editor.cv_tabelle(100, 2), "10");
    EXPECT_EQ(ctx.editor.cv_tabelle(111, 2), "1");
    EXPECT_EQ(ctx.decoder.typ_code, "15");

    // "Erweitert": the record that the extended dialog's OK confirms is applied to this load.
    ui.onModal(click("Option1_0", "Command1"))
        .onModal([](QDialog& dialog) {
            // Haltezeit goes to CV103, so the 33 typed here shows up there after the load.
            dialog.findChild<QLineEdit*>(QStringLiteral("Haltezeit"))->setText(QStringLiteral("33"));
            for (const char* name : {"Option1_2", "cmdOK"})
                dialog.findChild<QAbstractButton*>(QLatin1String(name))->click();
            return dialog.result();
        })
        .onModal(click("Option1_0", "Command2"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M225"));
    EXPECT_TRUE(windows.runCommand(QStringLiteral("mnu_MV05_FW")));
    EXPECT_EQ(ctx.editor.cv_tabelle(103, 2), "33");
    EXPECT_TRUE(ui.allUsed());
}

} // namespace
