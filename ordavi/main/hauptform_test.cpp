#include "main/cv_abfrage.h"
#include "main/hauptform_controls.h"
#include "main/hauptform_test_support.h"
#include "texts/main_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

TEST_F(HauptformTest, FirstStartSavesDefaultsAndShowsCv1)
{
    window.startUp();

    EXPECT_EQ(services.languageWindows, 1);
    EXPECT_EQ(settings.value(QStringLiteral("Language")), QStringLiteral("1"));
    EXPECT_EQ(settings.value(QStringLiteral("Com_Port")), QStringLiteral("1"));
    EXPECT_EQ(settings.value(QStringLiteral("Expert")), QStringLiteral("0"));
    EXPECT_EQ(settings.value(QStringLiteral("ATMELpath")), folder.path());
    EXPECT_EQ(ctx.link.com_nummer, 0);
    EXPECT_EQ(window.CV_Nummer->count(), 139);
    EXPECT_EQ(window.CV_Nummer->currentText(), QStringLiteral("1"));
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("3"));
    EXPECT_EQ(window.Grenzwert->text(), QStringLiteral("1 - 127"));
    EXPECT_EQ(window.Bezeichnung->toPlainText(), QStringLiteral("Adresse"));
    EXPECT_TRUE(window.Zusatz_Text->toPlainText().startsWith(QStringLiteral("Kopf 1")));
    EXPECT_EQ(ctx.editor.start_phase, 0);
}

TEST_F(HauptformTest, StoredSettingsAreReadWithoutAsking)
{
    storeSettings();
    window.startUp();
    EXPECT_EQ(services.languageWindows, 0);
    EXPECT_EQ(ctx.link.com_nummer, 2);
    EXPECT_EQ(ctx.options.atmel_pfad, QStringLiteral("/tmp"));
}

TEST_F(HauptformTest, StoredNumbersOutOfRangeAreUnset)
{
    for (const char* port : {"1e10", "-2147483648", "40000"}) {
        settings.setValue(QStringLiteral("Language"), QStringLiteral("1"));
        settings.setValue(QStringLiteral("Com_Port"), QString::fromLatin1(port));
        window.startUp();
        EXPECT_EQ(ctx.link.com_nummer, 0) << port;
        EXPECT_EQ(settings.value(QStringLiteral("Com_Port")), QStringLiteral("1")) << port;
        EXPECT_EQ(settings.value(QStringLiteral("Expert")), QStringLiteral("0")) << port;
    }
}

TEST_F(HauptformTest, StoredExpertOutOfRangeIsReplacedAndEndsTheProgram)
{
    storeSettings();
    settings.setValue(QStringLiteral("Expert"), QStringLiteral("1e10"));
    ui.answerMessage(Answer::Ok);
    EXPECT_THROW(window.startUp(), ProgramEnded);
    EXPECT_EQ(settings.value(QStringLiteral("Expert")), QStringLiteral("0"));
}

TEST_F(HauptformTest, PortGivenByTheEnvironmentIsShownButNotStored)
{
    const QString device = QStringLiteral("/dev/ttyORDAVI-given");
    ScopedEnv port("ORDAVI_PORT", device);
    storeSettings();
    window.startUp();
    EXPECT_EQ(window.COM->currentData().toString(), device);
    EXPECT_EQ(ctx.link.com_geraet, device);
    EXPECT_EQ(settings.value(QStringLiteral("Com_Port")), QStringLiteral("2"));
    EXPECT_TRUE(settings.value(QStringLiteral("Com_Device")).isEmpty());
}

TEST_F(HauptformTest, StoredLanguageWithoutPortIsKeptAndFallsBackOnceToGerman)
{
    settings.setValue(QStringLiteral("Language"), QStringLiteral("2"));
    ui.answerMessage(Answer::Ok, QStringLiteral("Unsupported language selected !"));
    window.startUp();
    EXPECT_EQ(services.languageWindows, 0);
    EXPECT_EQ(ctx.texts.sprach_index, 1);
    EXPECT_EQ(settings.value(QStringLiteral("Language")), QStringLiteral("1"));
}

TEST_F(HauptformTest, MissingGermanExplanationsEndTheProgramNamingTheFile)
{
    QFile::remove(folder.filePath(QStringLiteral("CV_exp.txt")));
    storeSettings();
    ui.answerMessage(Answer::Ok, QStringLiteral("Unsupported language selected !"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV_exp.txt"));
    EXPECT_THROW(window.startUp(), ProgramEnded);
}

TEST_F(HauptformTest, SelectingByListAndChooserFillsTheEditor)
{
    startWithDecoder(1);
    window.List1->setCurrentRow(49); // "CV29 = 6"
    window.List1_DblClick();
    EXPECT_EQ(ctx.editor.aktuelle_cv, 29);
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("6"));
    EXPECT_TRUE(window.Check4->isChecked() && window.Check2->isChecked() && !window.Check1->isChecked());
    EXPECT_TRUE(window.Check128->isEnabled());

    window.List1->setCurrentRow(4); // the speed step 5 line
    window.List1_DblClick();
    EXPECT_EQ(ctx.editor.aktuelle_cv, 93);

    window.selectCvIndex(29);
    EXPECT_EQ(ctx.editor.aktuelle_cv, 30);
    EXPECT_FALSE(window.Check4->isChecked());
    EXPECT_FALSE(window.Check4->isEnabled());
    EXPECT_EQ(window.Bezeichnung->toPlainText(), QStringLiteral("Beschreibung 30"));
}

TEST_F(HauptformTest, TypedValueBecomesPendingAndMarksItsLine)
{
    startWithDecoder(1);
    window.selectCvIndex(3); // CV4 has no line; CV40 must not be marked for it
    type(QStringLiteral("5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(4, 15), QStringLiteral("5"));
    EXPECT_TRUE(window.List1->findItems(QStringLiteral("["), Qt::MatchContains).isEmpty());

    window.selectCvIndex(0);
    type(QStringLiteral("5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
    EXPECT_EQ(window.List1->item(29)->text(),
              QStringLiteral("CV1  = 3") + QString(9, QLatin1Char(' ')) + QStringLiteral(" [5]"));
    EXPECT_FALSE(window.Enter_Taste->isVisibleTo(&window));

    ui.answerMessage(Answer::Ok, QStringLiteral("T191"));
    type(QStringLiteral("200"));
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("127"));
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5")) << "a clamped value is not stored";
}

TEST_F(HauptformTest, BitBoxClickComposesTheValue)
{
    startWithDecoder(1);
    window.selectCvIndex(28);
    window.Check128->click();
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("134"));
    EXPECT_TRUE(window.Enter_Taste->isVisibleTo(&window));
    EXPECT_FALSE(window.Alle_speichern->isEnabled());
    window.Enter_Taste_Click();
    EXPECT_EQ(ctx.editor.cv_tabelle(29, 15), QStringLiteral("134"));
}

TEST_F(HauptformTest, WritingOneCvAndTheConfirmedList)
{
    startWithDecoder(1);
    window.selectCvIndex(2);
    window.CV_Wert->setText(QStringLiteral("9"));
    window.Einzelne_speichern_Click();
    EXPECT_EQ(services.decoder[3], 9);

    ctx.editor.cv_tabelle(11, 15) = QStringLiteral("7");
    ctx.editor.cv_tabelle(12, 15) = QStringLiteral("8");
    ctx.editor.cv_tabelle(30, 15) = QStringLiteral("4");
    services.writes.clear();
    ui.answerMessage(Answer::No); // text 200
    ui.onModal([](QDialog& dialog) {
        auto& confirmation = static_cast<CV_Abfrage&>(dialog);
        EXPECT_EQ(confirmation.CV_Update->count(), 3);
        confirmation.CV_Update->item(2)->setCheckState(Qt::Unchecked); // CV30
        confirmation.CV_Update->item(1)->setCheckState(Qt::Unchecked); // CV12
        confirmation.Command3_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("T198"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();

    ASSERT_EQ(services.writes.size(), 1u);
    EXPECT_EQ(services.writes[0], std::make_pair(11, 7)) << "exactly the marked CV11 is written";
    EXPECT_EQ(ctx.editor.cv_tabelle(11, 2), QStringLiteral("7"));
    EXPECT_EQ(ctx.editor.cv_tabelle(30, 15), QStringLiteral("4"));
}

TEST_F(HauptformTest, AFailedWriteKeepsThePendingValueAndIsReported)
{
    startWithDecoder(1);
    ctx.editor.cv_tabelle(30, 15) = QStringLiteral("4");
    services.refusing = {30};
    ui.answerMessage(Answer::No);
    ui.onModal([](QDialog& dialog) {
        static_cast<CV_Abfrage&>(dialog).Command3_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 30"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();
    EXPECT_EQ(ctx.editor.cv_tabelle(30, 15), QStringLiteral("4"));
}

TEST_F(HauptformTest, TransactionsWorkOnTheWindowsControls)
{
    startWithDecoder(1);
    MainControls& haupt = window.controls();
    QAction* save = menuEntry(window, QStringLiteral("mnu_save"));
    ASSERT_NE(save, nullptr);

    haupt.setCaption(MainControl::Alle_speichern, QStringLiteral("C888 12"));
    haupt.setEnabled(MainControl::Start, false);
    haupt.setEnabled(MainControl::mnu_save, false);
    haupt.setVisible(MainControl::Label3_0, false);
    haupt.setVisible(MainControl::Servo_Addr, true);
    haupt.setLocked(MainControl::CV_Wert, true);
    haupt.setCaption(MainControl::Programm_Kennung, QStringLiteral("| MV05\0\0 | \0\0"));
    EXPECT_EQ(window.Alle_speichern->text(), QStringLiteral("C888 12"));
    EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), QStringLiteral("C888 12"));
    EXPECT_FALSE(window.Start->isEnabled());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(window.Label3[0]->isVisibleTo(&window));
    EXPECT_TRUE(haupt.isVisible(MainControl::Servo_Addr));
    EXPECT_TRUE(window.CV_Wert->isReadOnly());
    EXPECT_EQ(window.Programm_Kennung->text(), QStringLiteral("| MV05 | ")) << "no boxes for unset bytes";

    EXPECT_EQ(haupt.backColor(MainControl::Alle_speichern), HauptformControls::buttonFace);
    haupt.setBackColor(MainControl::Alle_speichern, 0xFF8000);
    EXPECT_EQ(haupt.backColor(MainControl::Alle_speichern), 0xFF8000u);
    EXPECT_TRUE(window.Alle_speichern->styleSheet().contains(QStringLiteral("#ff8000")));
    haupt.setBackColor(MainControl::Alle_speichern, HauptformControls::buttonFace);
    EXPECT_TRUE(window.Alle_speichern->styleSheet().isEmpty());

    haupt.setMousePointer(MousePointer::Hourglass);
    EXPECT_TRUE(ui.waitCursor);
    haupt.setMousePointer(MousePointer::Default);
    EXPECT_FALSE(ui.waitCursor);

    EXPECT_EQ(haupt.listCount(), window.List1->count());
    EXPECT_EQ(haupt.listItem(29), window.List1->item(29)->text());
    EXPECT_TRUE(haupt.listItem(9999).isEmpty());
    haupt.setListIndex(29);
    EXPECT_EQ(window.List1->currentRow(), 29);
    haupt.clearList();
    haupt.addListItem(QStringLiteral("CV1  = 3"));
    EXPECT_EQ(window.List1->count(), 1);

    // What the read-out sets besides.
    haupt.setCaption(MainControl::Hauptform, QStringLiteral("C899"));
    haupt.setCaption(MainControl::Zusatz_Text, QStringLiteral("a\r\n\r\nb"));
    haupt.setEnabled(MainControl::Timer4, true);
    haupt.setVisible(MainControl::Label4_1, false);
    haupt.setMenuCaption(QStringLiteral("mnu_read_all"), QStringLiteral(" Lesen & Zeigen"));
    haupt.setMenuVisible(QStringLiteral("mnu_read_all"), false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C899"));
    EXPECT_EQ(window.Zusatz_Text->toPlainText(), QStringLiteral("a\n\nb"));
    EXPECT_EQ(haupt.caption(MainControl::Zusatz_Text), QStringLiteral("a\r\n\r\nb"));
    EXPECT_TRUE(window.Timer4->isEnabled());
    window.Timer4->setEnabled(false);
    EXPECT_FALSE(window.Label4[1]->isVisibleTo(&window));
    QAction* readAll = menuEntry(window, QStringLiteral("mnu_read_all"));
    EXPECT_EQ(menuCaption(*readAll), QStringLiteral(" Lesen & Zeigen"));
    EXPECT_FALSE(readAll->isVisible());

    haupt.setCvNummerCount(150);
    EXPECT_EQ(haupt.cvNummerCount(), 150);
    haupt.selectCvNummer(28);
    EXPECT_EQ(haupt.cvNummerIndex(), 28);
    EXPECT_EQ(ctx.editor.aktuelle_cv, 29) << "selecting shows the CV as a user's choice does";
    EXPECT_EQ(window.CV_Wert->text(), QStringLiteral("6"));
}

TEST_F(HauptformTest, ExitChecks)
{
    startWithDecoder(80);
    ctx.editor.cv_tabelle(100, 2) = QStringLiteral("0");
    ctx.editor.cv_tabelle(39, 2) = QStringLiteral("4");
    ctx.editor.cv_tabelle(40, 2) = QStringLiteral("8");
    ui.answerMessage(Answer::Retry, QStringLiteral("T007"));
    window.runMenuCommand(QStringLiteral("mnu_exit"));

    ui.answerMessage(Answer::Cancel, QStringLiteral("T007"));
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);

    // Yes on the speed-table question ends the program only after a good write of all CVs.
    ctx.editor.fahrstufen_uebernommen = true;
    ui.answerMessage(Answer::Yes, QStringLiteral("T030"));
    ui.onModal([](QDialog& dialog) {
        static_cast<CV_Abfrage&>(dialog).Command4_Click();
        return int(QDialog::Rejected);
    });
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.runMenuCommand(QStringLiteral("mnu_exit"));
}
} // namespace
