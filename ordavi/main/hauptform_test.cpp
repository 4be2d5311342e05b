#include "main/cv_abfrage.h"
#include "main/hauptform_controls.h"
#include "tests/support/hauptform_test_support.h"
#include "tests/support/list_widget_line.h"
#include "tests/support/shown_window.h"
#include "texts/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

namespace {

// The user closes the window by its close box: true when it closes.
bool closeBox(Hauptform& window)
{
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

// The user cancels write-all's confirmation list; another window in its place fails the case.
int cancelConfirmationList(QDialog& dialog)
{
    auto* list = dynamic_cast<CV_Abfrage*>(&dialog);
    if (!list) {
        ADD_FAILURE() << "another window opened in place of the confirmation list: "
                      << dialog.objectName().toStdString();
        return dialog.result();
    }
    list->Command4_Click();
    return int(QDialog::Rejected);
}

TEST_F(HauptformTest, FirstStartSavesDefaultsAndShowsCv1)
{
    window.startUp();

    EXPECT_EQ(services.languageWindows, 1);
    EXPECT_EQ(settings.value(QStringLiteral("Language")), QStringLiteral("1"));
    EXPECT_EQ(settings.value(QStringLiteral("Com_Port")), QStringLiteral("1"));
    EXPECT_EQ(settings.value(QStringLiteral("Expert")), QStringLiteral("0"));
    EXPECT_EQ(settings.value(QStringLiteral("ATMELpath")), folder.path());
    EXPECT_EQ(ctx.link.com_nummer, 0);
    EXPECT_EQ(widgets.CV_Nummer->count(), 139);
    EXPECT_EQ(widgets.CV_Nummer->currentText(), QStringLiteral("1"));
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("3"));
    EXPECT_EQ(widgets.Grenzwert->text(), QStringLiteral("1 - 127"));
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Adresse"));
    EXPECT_TRUE(widgets.Zusatz_Text->toPlainText().startsWith(QStringLiteral("Kopf 1")));
    EXPECT_EQ(ctx.editor.start_phase, 0);
}

TEST_F(HauptformTest, SettingsThatCannotBeSavedAreTold)
{
    // A folder where the settings file belongs: nothing can be written there.
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("settings.ini")));
    ui.answerMessage(Answer::Ok, QStringLiteral("T634\r\n") + file);
    window.startUp();
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(ui.messages.size(), 1) << "the start-up's writes are told once";

    widgets.COM->clear();
    widgets.COM->addItem(QStringLiteral("COM1"), QStringLiteral("/dev/ttyORDAVI-chosen"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T634\r\n") + file);
    window.selectComIndex(0);
    EXPECT_TRUE(ui.allUsed());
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
    EXPECT_EQ(widgets.COM->currentData().toString(), device);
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
    widgets.List1->setCurrentRow(49); // "CV29 = 6"
    window.List1_DblClick();
    EXPECT_EQ(ctx.editor.aktuelle_cv, 29);
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("6"));
    EXPECT_TRUE(widgets.Check4->isChecked() && widgets.Check2->isChecked() && !widgets.Check1->isChecked());
    EXPECT_TRUE(widgets.Check128->isEnabled());

    widgets.List1->setCurrentRow(4); // the speed step 5 line
    window.List1_DblClick();
    EXPECT_EQ(ctx.editor.aktuelle_cv, 93);

    window.selectCvIndex(29);
    EXPECT_EQ(ctx.editor.aktuelle_cv, 30);
    EXPECT_FALSE(widgets.Check4->isChecked());
    EXPECT_FALSE(widgets.Check4->isEnabled());
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Beschreibung 30"));
}

// A number typed into the CV chooser chooses its entry; one without an entry is refused and the
// chooser goes back to the CV the editor shows, which the write button names.
TEST_F(HauptformTest, TheChooserTakesOnlyNumbersWithAnEntry)
{
    startWithDecoder(1);
    window.selectCvIndex(2);
    const auto typeCv = [this](const QString& text) {
        QLineEdit* edit = widgets.CV_Nummer->lineEdit();
        edit->clear();
        for (const QChar c : text)
            press(edit, Qt::Key_unknown, QString(c));
        press(edit, Qt::Key_Return, QStringLiteral("\r"));
    };
    const QString writeCaption = widgets.find<QPushButton>("Einzelne_speichern")->text();
    ASSERT_TRUE(writeCaption.contains(QStringLiteral(" 3 "))) << writeCaption.toStdString();

    const int entries = widgets.CV_Nummer->count();
    for (const QString& typed :
         {QString::number(entries + 1), QStringLiteral("250"), QStringLiteral("0"), QStringLiteral("x")}) {
        ui.answerMessage(Answer::Ok, QStringLiteral("CV ") + typed + QStringLiteral(": T762"));
        typeCv(typed);
        EXPECT_EQ(widgets.CV_Nummer->currentText(), QStringLiteral("3")) << typed.toStdString();
        EXPECT_EQ(ctx.editor.aktuelle_cv, 3) << typed.toStdString();
        EXPECT_EQ(widgets.find<QPushButton>("Einzelne_speichern")->text(), writeCaption);
    }
    EXPECT_TRUE(ui.allUsed());

    typeCv(QString::number(entries));
    EXPECT_EQ(ctx.editor.aktuelle_cv, entries);
    // A fraction is cut off: 12.7 chooses CV12.
    typeCv(QStringLiteral("12.7"));
    EXPECT_EQ(ctx.editor.aktuelle_cv, 12);
    EXPECT_EQ(widgets.CV_Nummer->currentText(), QStringLiteral("12"));
    EXPECT_EQ(ui.messages.size(), 4) << "a number with an entry is taken without a word";
}

TEST_F(HauptformTest, TypedValueBecomesPendingAndMarksItsLine)
{
    startWithDecoder(1);
    window.selectCvIndex(3); // CV4 has no line; CV40 must not be marked for it
    type(QStringLiteral("5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(4, 15), QStringLiteral("5"));
    EXPECT_TRUE(widgets.List1->findItems(QStringLiteral("["), Qt::MatchContains).isEmpty());

    window.selectCvIndex(0);
    type(QStringLiteral("5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
    EXPECT_EQ(lineOf(*widgets.List1, 29),
              QStringLiteral("CV1  = 3") + QString(9, QLatin1Char(' ')) + QStringLiteral(" [5]"));
    EXPECT_EQ(widgets.List1->currentRow(), 29) << "the highlighted line is the marked CV's";
    EXPECT_FALSE(widgets.Enter_Taste->isVisibleTo(&window));

    ui.answerMessage(Answer::Ok, QStringLiteral("T191"));
    type(QStringLiteral("200"));
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("127"));
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5")) << "a clamped value is not stored";
}

// A start position typed while a new turnout type waits in CV39: Yes writes the type first. The
// position is judged by the type the decoder took; when that write failed, the typed position
// goes back to the current one and CV39 keeps its type.
TEST_F(HauptformTest, APositionForAPendingTurnoutTypeNeedsTheTypeWritten)
{
    const struct
    {
        bool refused;
        const char *cv39, *pending40, *box;
    } cases[] = {{false, "3", "4", "4"}, {true, "2", "1", "1"}};
    startWithDecoder(80);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused ? "refused" : "written");
        services.writes.clear();
        services.refusing = c.refused ? std::set<int>{39} : std::set<int>{};
        ctx.editor.cv_tabelle(39, 2) = QStringLiteral("2");
        ctx.editor.cv_tabelle(39, 15) = QStringLiteral("3");
        ctx.editor.cv_tabelle(40, 2) = QStringLiteral("1");
        window.selectCvIndex(39);
        ASSERT_EQ(ctx.editor.aktuelle_cv, 40);
        ui.answerMessage(Answer::Yes, QStringLiteral("T445\r\nT446"));
        type(QStringLiteral("4"));

        EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(services.writes, (std::vector<std::pair<int, int>>{{39, 3}}));
        EXPECT_EQ(ctx.editor.cv_tabelle(39, 2), QLatin1String(c.cv39));
        EXPECT_EQ(ctx.editor.cv_tabelle(40, 15), QLatin1String(c.pending40));
        EXPECT_EQ(widgets.CV_Wert->text(), QLatin1String(c.box));
    }
}

// A wrong access code for CV22 ends the check with the list highlighting CV22's line, the one the
// fields show.
TEST_F(HauptformTest, AWrongAccessCodeLeavesTheShownCvsLineHighlighted)
{
    startWithDecoder(1);
    window.selectCvIndex(21);
    ui.answerInput(QStringLiteral("1234"));
    type(QStringLiteral("5"));
    EXPECT_TRUE(ui.allUsed());
    ASSERT_TRUE(widgets.List1->currentItem());
    EXPECT_TRUE(widgets.List1->currentItem()->text().startsWith(QStringLiteral("CV22 ")))
        << widgets.List1->currentItem()->text().toStdString();
    EXPECT_TRUE(ctx.editor.cv_tabelle(22, 15).isEmpty());
}

// Choosing a CV highlights its line in the main list (CV1's line is not CV11's); a CV the list
// shows no line for leaves no line highlighted.
TEST_F(HauptformTest, ChoosingACvHighlightsItsLine)
{
    startWithDecoder(1);
    const auto highlighted = [this] {
        return widgets.List1->currentItem() ? widgets.List1->currentItem()->text() : QString();
    };
    window.selectCvIndex(10);
    EXPECT_TRUE(highlighted().startsWith(QStringLiteral("CV11 "))) << highlighted().toStdString();
    window.selectCvIndex(0);
    EXPECT_EQ(widgets.List1->currentRow(), 29);
    window.selectCvIndex(3);
    EXPECT_EQ(widgets.List1->currentRow(), -1)
        << "CV4 has no line, yet highlighted: " << highlighted().toStdString();
    EXPECT_TRUE(widgets.List1->selectedItems().isEmpty());
    // A value typed for it leaves none highlighted either, wherever the user had pointed.
    widgets.List1->setCurrentRow(29);
    type(QStringLiteral("5"));
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(widgets.List1->currentRow(), -1)
        << "CV4 has no line, yet highlighted: " << highlighted().toStdString();

    // A CV of the speed table: its step line.
    window.selectCvIndex(89);
    EXPECT_TRUE(highlighted().startsWith(QStringLiteral("Fahrstufe  8 = "))) << highlighted().toStdString();
}

// Escape in the value box puts back the value it showed before the typing, and the edit ends: the
// chosen CV's value, after a commit the committed one; the bit boxes show it again.
TEST_F(HauptformTest, EscapeInTheValueBoxPutsBackTheShownValue)
{
    startWithDecoder(1);
    window.selectCvIndex(28); // CV29 = 6, a CV with bit boxes
    QLineEdit* box = widgets.CV_Wert;
    const auto typeWithoutEnter = [box](const QString& digits) {
        box->selectAll();
        for (const QChar c : digits)
            press(box, Qt::Key_0 + (c.unicode() - '0'), QString(c));
    };
    const struct
    {
        const char* committed; // typed and committed first, or nothing
        const char* shown;
    } cases[] = {{nullptr, "6"}, {"7", "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.committed)
            type(QLatin1String(c.committed));
        typeWithoutEnter(QStringLiteral("135"));
        ASSERT_TRUE(widgets.Enter_Taste->isVisibleTo(&window));
        press(box, Qt::Key_Escape, QStringLiteral("\x1b"));
        EXPECT_EQ(box->text(), QLatin1String(c.shown));
        EXPECT_FALSE(widgets.Enter_Taste->isVisibleTo(&window));
        EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
        EXPECT_EQ(ctx.editor.cv_tabelle(29, 15), QLatin1String(c.committed));
    }
    // Ticked bits are put back too.
    widgets.Check128->click();
    ASSERT_EQ(box->text(), QStringLiteral("135"));
    press(box, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_FALSE(widgets.Check128->isChecked());
    EXPECT_TRUE(widgets.Check1->isChecked());
}

// A menu accelerator typed in the value box is the menu's, not the box's editing key (Ctrl+A select
// all, Ctrl+U delete the line, Ctrl+X cut): the command runs, the typed text stays, and the command
// takes the typed value first. A value the check refuses stops the command.
TEST_F(HauptformTest, MenuAcceleratorsInTheValueBoxRunTheirCommandsWithTheTypedValue)
{
    startWithDecoder(1);
    QStringList ran;
    QString pendingWhenRun;
    for (const char* name : {"mnu_open", "mnu_save_as", "mnu_exit"}) {
        windows.addCommand(QLatin1String(name), [&, name](WindowEnv&) {
            ran << QLatin1String(name);
            pendingWhenRun = ctx.editor.cv_tabelle(1, 15);
        });
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(waitUntilActive(&window));
    window.selectCvIndex(0); // CV1: 1 - 127
    QLineEdit* box = widgets.CV_Wert;
    const struct
    {
        Qt::Key key;
        const char* command;
        const char* typed;
        bool taken;
    } cases[] = {
        {Qt::Key_A, "mnu_open", "7", true},
        {Qt::Key_U, "mnu_save_as", "8", true},
        {Qt::Key_X, "mnu_exit", "9", true},
        {Qt::Key_U, "mnu_save_as", "200", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ran.clear();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(c.typed));
        if (!c.taken)
            ui.answerMessage(Answer::Ok, QStringLiteral("T191"));
        QTest::keyClick(box, c.key, Qt::ControlModifier);
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ran, c.taken ? QStringList{QLatin1String(c.command)} : QStringList{});
        if (c.taken) {
            EXPECT_EQ(box->text(), QLatin1String(c.typed));
            EXPECT_EQ(pendingWhenRun, QLatin1String(c.typed));
        }
    }
    // The CV chooser's box leaves the menu its accelerators too.
    ran.clear();
    QLineEdit* chooser = widgets.CV_Nummer->lineEdit();
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ran, QStringList{QStringLiteral("mnu_open")}) << "Ctrl+A in the CV chooser";
    EXPECT_EQ(chooser->text(), QStringLiteral("1"));
    // The window is torn down with the focus in the value box, as in the other tests; tearing it
    // down from the chooser is a test of its own.
    box->setFocus();
}

// Every menu accelerator runs its command wherever the focus is in the main window: in the list,
// the boxes and on the buttons, also where the control has a key of its own for it (a read-only
// box selects all with Ctrl+A). The port chooser keeps Ctrl+X, the key of the splash there.
TEST_F(HauptformTest, MenuAcceleratorsRunWhereverTheFocusIs)
{
    startWithDecoder(1);
    const struct
    {
        Qt::Key key;
        const char* command;
    } accelerators[] = {{Qt::Key_A, "mnu_open"},       {Qt::Key_S, "mnu_save"},
                        {Qt::Key_U, "mnu_save_as"},    {Qt::Key_X, "mnu_exit"},
                        {Qt::Key_F, "mnu_fahrstufen"}, {Qt::Key_R, "mnu_reset"},
                        {Qt::Key_D, "mnu_FzCVdrucken"}};
    QStringList ran;
    for (const auto& a : accelerators) {
        const QString name = QLatin1String(a.command);
        windows.addCommand(name, [&ran, name](WindowEnv&) { ran << name; });
        QAction* action = window.menuBar()->findChild<QAction*>(name);
        ASSERT_TRUE(action) << a.command;
        action->setEnabled(true);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(waitUntilActive(&window));
    window.selectCvIndex(0);
    QStringList focused;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisible() || !control->isEnabled())
            continue;
        control->setFocus();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        const QString name =
            focus->objectName().isEmpty() ? focus->parent()->objectName() : focus->objectName();
        for (const auto& a : accelerators) {
            if (focus == widgets.COM && a.key == Qt::Key_X)
                continue;
            SCOPED_TRACE(name.toStdString() + " " + a.command);
            ran.clear();
            QTest::keyClick(focus, a.key, Qt::ControlModifier);
            EXPECT_EQ(ran, QStringList{QLatin1String(a.command)});
        }
        focused << name;
    }
    for (const char* control : {"List1", "CV_Nummer", "CV_Wert", "CV_Fabrik", "Grenzwert", "Bezeichnung",
                                "Zusatz_Text", "DCC1", "Start"})
        EXPECT_TRUE(focused.contains(QLatin1String(control))) << control;
    widgets.CV_Wert->setFocus();
}

TEST_F(HauptformTest, ValueBoxTakesEditingKeysAndPastedDigitsOnly)
{
    startWithDecoder(1);
    window.selectCvIndex(2);
    QLineEdit* box = widgets.CV_Wert;
    box->setText(QStringLiteral("123"));
    box->setCursorPosition(0);
    press(box, Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(box->text(), QStringLiteral("23"));

    box->end(false);
    press(box, Qt::Key_Home, {}, Qt::ShiftModifier);
    press(box, Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));

    QGuiApplication::clipboard()->setText(QStringLiteral("4"));
    press(box, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("74"));
    for (const char* refused : {"4x", "-1", " 5"}) {
        QGuiApplication::clipboard()->setText(QLatin1String(refused));
        press(box, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        box->paste();
        EXPECT_EQ(box->text(), QStringLiteral("74")) << refused;
    }
    for (const auto& [key, text] : {std::pair{Qt::Key_X, "x"}, {Qt::Key_Minus, "-"}, {Qt::Key_Period, "."}})
        press(box, key, QLatin1String(text));
    EXPECT_EQ(box->text(), QStringLiteral("74"));

    // CV99 shows its value with a decimal point; it stays editable.
    box->setText(QStringLiteral("25.5"));
    box->end(false);
    press(box, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(box->text(), QStringLiteral("25."));
}

TEST_F(HauptformTest, BitBoxClickComposesTheValue)
{
    startWithDecoder(1);
    window.selectCvIndex(28);
    widgets.Check128->click();
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("134"));
    EXPECT_TRUE(widgets.Enter_Taste->isVisibleTo(&window));
    EXPECT_FALSE(widgets.Alle_speichern->isEnabled());
    window.Enter_Taste_Click();
    EXPECT_EQ(ctx.editor.cv_tabelle(29, 15), QStringLiteral("134"));
}

// On an MV07 or MV08 the bit boxes compose the value of every CV they are shown for, the battery
// CVs on every firmware; the boxes of a CV without them are cleared without touching its value.
TEST_F(HauptformTest, BitBoxesComposeTheValueWhereverTheyAreShown)
{
    startWithDecoder(8);
    for (int cv = 140; cv <= 180; ++cv)
        widgets.CV_Nummer->addItem(QString::number(cv));
    const struct
    {
        int firmware;
        std::vector<int> cvs;
    } cases[] = {
        {3, {148, 149, 163, 164, 165, 166}},
        {5, {163, 164, 165, 166, 173}},
        {6, {163, 164, 165, 166, 173}},
        {8, {163, 164, 165, 166, 173}},
    };
    for (const auto& c : cases) {
        ctx.decoder.firmware_nr = c.firmware;
        for (const int cv : c.cvs) {
            SCOPED_TRACE(testing::Message() << "firmware " << c.firmware << ", CV" << cv);
            window.selectCvIndex(cv - 1);
            ASSERT_TRUE(widgets.Check128->isEnabled());
            widgets.Check128->click();
            EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("131"));
        }
        // CV48 has boxes below firmware 5 only; the boxes ticked for CV163 leave its 3 alone.
        window.selectCvIndex(162);
        window.selectCvIndex(47);
        EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("3")) << "firmware " << c.firmware;
    }
}

// A value typed and committed is the one the boxes show: a box ticked afterwards adds its bit to
// the typed value, not to the one the CV showed before.
TEST_F(HauptformTest, BitBoxesFollowACommittedValue)
{
    startWithDecoder(8);
    ctx.decoder.firmware_nr = 8;
    for (int cv = 140; cv <= 180; ++cv)
        widgets.CV_Nummer->addItem(QString::number(cv));
    window.selectCvIndex(172);
    ASSERT_TRUE(widgets.Check128->isEnabled());
    widgets.Check16->click();
    widgets.CV_Wert->setText(QStringLiteral("7"));
    window.Enter_Taste_Click();
    ASSERT_EQ(ctx.editor.cv_tabelle(173, 15), QStringLiteral("7"));
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("7")) << "showing the bits changes no value";
    EXPECT_FALSE(widgets.Check16->isChecked());
    EXPECT_TRUE(widgets.Check4->isChecked() && widgets.Check2->isChecked() && widgets.Check1->isChecked());

    widgets.Check128->click();
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("135"));
}

// CV52 takes its value halved: a typed entry of three digits or more must be even; a shorter one
// is taken as it is typed.
TEST_F(HauptformTest, Cv52RefusesOddEntriesOfThreeDigits)
{
    startWithDecoder(1);
    window.selectCvIndex(51);
    const struct
    {
        const char* typed;
        bool refused;
    } cases[] = {{"007", true}, {"255", true}, {"010", false}, {"254", false}, {"7", false}, {"99", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.refused)
            ui.answerMessage(Answer::Ok, QStringLiteral("T220\r\nT221"));
        widgets.CV_Wert->setText(QLatin1String(c.typed));
        EXPECT_EQ(widgets.CV_Wert->text(), c.refused ? QStringLiteral("3") : QLatin1String(c.typed));
        EXPECT_TRUE(ui.allUsed());
    }
}

TEST_F(HauptformTest, WritingOneCvAndTheConfirmedList)
{
    startWithDecoder(1);
    window.selectCvIndex(2);
    widgets.CV_Wert->setText(QStringLiteral("9"));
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
        // A shorter list fails the case instead of ending the run.
        if (confirmation.CV_Update->count() >= 3) {
            confirmation.CV_Update->item(2)->setCheckState(Qt::Unchecked); // CV30
            confirmation.CV_Update->item(1)->setCheckState(Qt::Unchecked); // CV12
        }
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

// The single write runs the plan of its CV: refusals and questions first, then the writes.
TEST_F(HauptformTest, SingleWriteAsksRefusesAndWritesByThePlan)
{
    startWithDecoder(7);
    ctx.decoder.byte80_option = 1;
    window.controls().setCvNummerCount(180);
    const auto writeSelected = [&](int cv, const QString& value) {
        services.writes.clear();
        window.selectCvIndex(cv - 1);
        widgets.CV_Wert->setText(value);
        window.Einzelne_speichern_Click();
    };

    ui.answerMessage(Answer::Ok, QStringLiteral("T612\r\nT613"));
    writeSelected(170, QStringLiteral("1"));
    EXPECT_TRUE(services.writes.empty());

    ctx.editor.cv_tabelle(22, 2) = QStringLiteral("32");
    services.decoder[22] = 32;
    ui.answerMessage(Answer::Cancel, QStringLiteral("T478"));
    writeSelected(162, QStringLiteral("3"));
    EXPECT_TRUE(services.writes.empty());
    ui.answerMessage(Answer::Ok, QStringLiteral("T478"));
    writeSelected(162, QStringLiteral("3"));
    EXPECT_EQ(services.writes, (std::vector<std::pair<int, int>>{{162, 3}}));
    EXPECT_TRUE(ctx.decoding.cv162_bestaetigt);
    EXPECT_EQ(ctx.decoding.cv162_geschrieben, 162) << "the read offers thresholds for the new kind";
    // A kind the decoder did not take gets no thresholds calculated for it.
    services.refusing = {162};
    ui.answerMessage(Answer::Ok, QStringLiteral("T478"));
    writeSelected(162, QStringLiteral("4"));
    EXPECT_EQ(ctx.decoding.cv162_geschrieben, 0);

    ctx.decoder.decoder_typ = 80;
    ctx.editor.cv_tabelle(98, 2) = QStringLiteral("255");
    writeSelected(24, QStringLiteral("1"));
    EXPECT_EQ(services.writes, (std::vector<std::pair<int, int>>{{24, 1}, {98, 207}}));
    EXPECT_TRUE(ui.allUsed());
}

// The battery CVs are written one at a time, and only while the battery part is on: write-all,
// refused while one of them is chosen, gives the reason the single write gives. On an MV07 or MV08
// with firmware 4, CV163 and CV164 are the bytes of the starting and top speed (CV2 and CV5): both
// writes take them whatever the battery part.
TEST_F(HauptformTest, WriteAllAndTheSingleWriteAgreeOnTheBatteryCvs)
{
    const struct
    {
        const char* name;
        int typ;
        int firmware;
        const char* cv22;
        int cv;
        const char* singleRefusal;   // empty: the single write writes the CV
        const char* writeAllRefusal; // empty: write-all goes on, and finds nothing left to write
    } cases[] = {
        {"firmware 4, starting speed byte", 7, 4, "0", 163, "", ""},
        {"firmware 4, top speed byte", 8, 4, "0", 164, "", ""},
        {"firmware 4, battery CV, part off", 7, 4, "0", 165, "T612\r\nT613", "T612\r\nT215"},
        {"firmware 4, battery CV, part on", 7, 4, "32", 165, "", "T524"},
        {"firmware 3, speed table CV, part off", 7, 3, "0", 163, "T612\r\nT613", "T612\r\nT215"},
        {"firmware 3, speed table CV, part on", 8, 3, "32", 163, "", "T524"},
    };
    startWithDecoder(7);
    window.controls().setCvNummerCount(171);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.decoder.decoder_typ = c.typ;
        ctx.decoder.firmware_nr = c.firmware;
        ctx.editor.cv_tabelle(22, 2) = QLatin1String(c.cv22);
        services.decoder[22] = QLatin1String(c.cv22).toInt();
        window.selectCvIndex(c.cv - 1);
        ui.messages.clear();

        services.writes.clear();
        widgets.CV_Wert->setText(QStringLiteral("7"));
        if (*c.singleRefusal)
            ui.answerMessage(Answer::Ok, QLatin1String(c.singleRefusal));
        window.Einzelne_speichern_Click();
        const std::vector<std::pair<int, int>> written = *c.singleRefusal
                                                             ? std::vector<std::pair<int, int>>{}
                                                             : std::vector<std::pair<int, int>>{{c.cv, 7}};
        EXPECT_EQ(services.writes, written);

        ui.messages.clear();
        if (*c.writeAllRefusal) {
            ui.answerMessage(Answer::Ok, QLatin1String(c.writeAllRefusal));
        } else {
            ui.answerMessage(Answer::No, QStringLiteral("T200"));
            ui.answerMessage(Answer::Ok, QStringLiteral("T199"))
                .answerMessage(Answer::Ok, QStringLiteral("T628"));
        }
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
        if (*c.writeAllRefusal) {
            EXPECT_EQ(ui.messages, QStringList{QLatin1String(c.writeAllRefusal)});
        }
    }
}

TEST_F(HauptformTest, CancelledConfirmationWritesReadsAndClosesNothing)
{
    startWithDecoder(1);
    ctx.editor.cv_tabelle(30, 15) = QStringLiteral("4");
    const int reads = services.reads;
    ui.answerMessage(Answer::No, QStringLiteral("T200"));
    ui.onModal(cancelConfirmationList);
    window.Alle_speichern_Click();

    EXPECT_TRUE(services.writes.empty());
    EXPECT_EQ(services.reads, reads);
    EXPECT_EQ(ui.messages.size(), 1) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(widgets.Alle_speichern->text(), QStringLiteral("C873"));
    EXPECT_TRUE(widgets.Start->isEnabled());
    EXPECT_EQ(ctx.editor.cv_tabelle(30, 15), QStringLiteral("4"));
}

// Every write-all that got past the confirmation ends with the closing box and a read, also when
// nothing was written. A decoder that the read-back refused is not read.
TEST_F(HauptformTest, TheClosingBoxFollowsEveryWriteAll)
{
    startWithDecoder(1);
    // No turnout type: the batch reads nothing of its own.
    services.decoder[39] = 0;
    ctx.editor.cv_tabelle(39, 2) = QStringLiteral("0");
    const auto expectClosing = [&](const char* path, const QString& before) {
        SCOPED_TRACE(path);
        const int reads = services.reads;
        ui.answerMessage(Answer::Ok, before);
        ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed());
        ASSERT_FALSE(ui.messages.isEmpty());
        EXPECT_EQ(ui.lastMessage(), QStringLiteral("T628\r\nT629"));
        EXPECT_EQ(services.reads, reads + 1);
    };

    widgets.Alle_speichern->setText(QStringLiteral("C886"));
    expectClosing("direct, nothing changed", QStringLiteral("T199"));

    ui.answerMessage(Answer::No, QStringLiteral("T200"));
    ui.onModal([](QDialog& dialog) {
        auto& confirmation = static_cast<CV_Abfrage&>(dialog);
        confirmation.Command2_Click();
        confirmation.Command3_Click();
        return int(QDialog::Accepted);
    });
    ctx.editor.cv_tabelle(30, 15) = QStringLiteral("4");
    expectClosing("confirmed, nothing marked", QStringLiteral("T199"));

    ui.answerMessage(Answer::No, QStringLiteral("T200"));
    ui.onModal([](QDialog& dialog) {
        static_cast<CV_Abfrage&>(dialog).Command3_Click();
        return int(QDialog::Accepted);
    });
    expectClosing("confirmed, written", QStringLiteral("T198"));

    services.matching = false;
    const int reads = services.reads;
    ui.answerMessage(Answer::Ok, QStringLiteral("T201"));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(ui.lastMessage().startsWith(QStringLiteral("T201"))) << ui.lastMessage().toStdString();
    EXPECT_EQ(services.reads, reads);
    EXPECT_EQ(widgets.Alle_speichern->text(), QStringLiteral("C887"));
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
    EXPECT_EQ(widgets.Alle_speichern->text(), QStringLiteral("C888 12"));
    EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), QStringLiteral("C888 12"));
    EXPECT_FALSE(widgets.Start->isEnabled());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(widgets.Label3_0->isVisibleTo(&window));
    EXPECT_TRUE(haupt.isVisible(MainControl::Servo_Addr));
    EXPECT_TRUE(widgets.CV_Wert->isReadOnly());
    EXPECT_EQ(widgets.Programm_Kennung->text(), QStringLiteral("| MV05   |   "))
        << "a blank for each unset byte";

    EXPECT_EQ(haupt.backColor(MainControl::Alle_speichern), HauptformControls::buttonFace);
    haupt.setBackColor(MainControl::Alle_speichern, 0xFF8000);
    EXPECT_EQ(haupt.backColor(MainControl::Alle_speichern), 0xFF8000u);
    EXPECT_TRUE(widgets.Alle_speichern->styleSheet().contains(QStringLiteral("#ff8000")));
    haupt.setBackColor(MainControl::Alle_speichern, HauptformControls::buttonFace);
    EXPECT_TRUE(widgets.Alle_speichern->styleSheet().isEmpty());

    haupt.setMousePointer(MousePointer::Hourglass);
    EXPECT_TRUE(ui.waitCursor);
    haupt.setMousePointer(MousePointer::Default);
    EXPECT_FALSE(ui.waitCursor);

    EXPECT_EQ(haupt.listCount(), widgets.List1->count());
    EXPECT_EQ(haupt.listItem(29), lineOf(*widgets.List1, 29));
    EXPECT_TRUE(haupt.listItem(9999).isEmpty());
    haupt.setListIndex(29);
    EXPECT_EQ(widgets.List1->currentRow(), 29);
    haupt.clearList();
    haupt.addListItem(QStringLiteral("CV1  = 3"));
    EXPECT_EQ(widgets.List1->count(), 1);

    // What the read-out sets besides.
    haupt.setCaption(MainControl::Hauptform, QStringLiteral("C899"));
    haupt.setCaption(MainControl::Zusatz_Text, QStringLiteral("a\r\n\r\nb"));
    haupt.setEnabled(MainControl::Timer4, true);
    haupt.setVisible(MainControl::Label4_1, false);
    haupt.setMenuCaption(QStringLiteral("mnu_read_all"), QStringLiteral(" Lesen & Zeigen"));
    haupt.setMenuVisible(QStringLiteral("mnu_read_all"), false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C899"));
    EXPECT_EQ(widgets.Zusatz_Text->toPlainText(), QStringLiteral("a\n\nb"));
    EXPECT_EQ(haupt.caption(MainControl::Zusatz_Text), QStringLiteral("a\r\n\r\nb"));
    EXPECT_TRUE(widgets.Timer4->isEnabled());
    widgets.Timer4->setEnabled(false);
    EXPECT_FALSE(widgets.Label4_1->isVisibleTo(&window));
    QAction* readAll = menuEntry(window, QStringLiteral("mnu_read_all"));
    EXPECT_EQ(menuCaption(*readAll), QStringLiteral(" Lesen & Zeigen"));
    EXPECT_FALSE(readAll->isVisible());

    haupt.setCvNummerCount(150);
    EXPECT_EQ(haupt.cvNummerCount(), 150);
    haupt.selectCvNummer(28);
    EXPECT_EQ(haupt.cvNummerIndex(), 28);
    EXPECT_EQ(ctx.editor.aktuelle_cv, 29) << "selecting shows the CV as a user's choice does";
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("6"));
}

TEST_F(HauptformTest, EveryControlIsFoundByItsProgramName)
{
    const QMetaEnum names = QMetaEnum::fromType<MainControl>();
    for (int i = 0; i < names.keyCount(); ++i) {
        const QString name = QLatin1String(names.key(i));
        EXPECT_TRUE(name == window.objectName() || window.findChild<QObject*>(name)) << name.toStdString();
    }

    // mnu_fzg opens a submenu that carries its name too: the item itself is what changes.
    MainControls& haupt = window.controls();
    QAction* vehicle = menuEntry(window, QStringLiteral("mnu_fzg"));
    ASSERT_NE(vehicle, nullptr);
    haupt.setEnabled(MainControl::mnu_fzg, true);
    haupt.setCaption(MainControl::mnu_fzg, QStringLiteral("Fahrzeug & Zubehör"));
    EXPECT_TRUE(vehicle->isEnabled());
    EXPECT_EQ(menuCaption(*vehicle), QStringLiteral("Fahrzeug & Zubehör"));
    haupt.setVisible(MainControl::mnu_fzg, false);
    EXPECT_FALSE(vehicle->isVisible());
    EXPECT_FALSE(haupt.isVisible(MainControl::mnu_fzg));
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

    // Yes on the speed-table question ends the program only after a good write of all CVs: not
    // when the user cancels the confirmation list, which leaves the table waiting, as a box says.
    ctx.editor.fahrstufen_uebernommen = true;
    ctx.editor.stepsWaiting[28] = true;
    ctx.editor.cv_tabelle(30, 15) = QStringLiteral("4");
    ui.answerMessage(Answer::Yes, QStringLiteral("T030"));
    ui.onModal(cancelConfirmationList);
    ui.answerMessage(Answer::Ok, QStringLiteral("T882\r\nCV 70\r\nT920"));
    EXPECT_NO_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")))
        << "the program ended with the taken-over table unwritten";
    EXPECT_TRUE(ui.allUsed()) << "the box that says the table still waits: "
                              << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen) << "the table still waits";
}

// A typed value that waits to be written goes only when the user agrees: the exit and the close
// box ask once, No keeps the program and the value, Yes goes on to the turnout check.
TEST_F(HauptformTest, ExitAndCloseBoxAskBeforeLosingTypedValues)
{
    startWithDecoder(1);
    ctx.editor.cv_tabelle(100, 2) = QStringLiteral("0");
    ctx.editor.cv_tabelle(39, 2) = QStringLiteral("4");
    ctx.editor.cv_tabelle(40, 2) = QStringLiteral("8");
    window.selectCvIndex(0);
    type(QStringLiteral("5"));
    const QString question = QStringLiteral("T880\r\n\r\nT881");

    ui.answerMessage(Answer::No, question);
    window.runMenuCommand(QStringLiteral("mnu_exit"));
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::No);
    ui.answerMessage(Answer::No, question);
    EXPECT_FALSE(closeBox(window)) << "the close box ended the program the user kept open";
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
    EXPECT_TRUE(lineOf(*widgets.List1, 29).endsWith(QStringLiteral(" [5]")));

    ui.answerMessage(Answer::Yes, question).answerMessage(Answer::Retry, QStringLiteral("T007"));
    EXPECT_FALSE(closeBox(window)) << "the close box ended the program the user kept open";
    ui.answerMessage(Answer::Yes, question).answerMessage(Answer::Cancel, QStringLiteral("T007"));
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);

    // The question about a taken-over speed table offers to write every changed CV: it is the
    // only one asked, by the exit and by the close box. Cancel keeps the program, No goes on to
    // the turnout check, and Yes writes all, keeping the program while that does not succeed.
    ctx.editor.fahrstufen_uebernommen = true;
    ctx.editor.stepsWaiting[28] = true;
    const QString tableQuestion = QStringLiteral("T030\r\n\r\nT031");
    ui.answerMessage(Answer::Cancel, tableQuestion);
    window.runMenuCommand(QStringLiteral("mnu_exit"));
    const qsizetype shown = ui.messages.size();
    ui.answerMessage(Answer::Cancel, tableQuestion);
    EXPECT_FALSE(closeBox(window)) << "the close box ended the program the user kept open";
    EXPECT_EQ(ui.lastRequest().title, QStringLiteral("T231"));
    ui.answerMessage(Answer::No, tableQuestion).answerMessage(Answer::Retry, QStringLiteral("T007"));
    EXPECT_FALSE(closeBox(window)) << "the close box ended the program the user kept open";
    ui.answerMessage(Answer::Yes, tableQuestion).answerMessage(Answer::Yes, QStringLiteral("T200"));
    ui.onModal(cancelConfirmationList);
    ui.answerMessage(Answer::Ok, QStringLiteral("T882\r\nCV 70\r\nT920"));
    EXPECT_FALSE(closeBox(window)) << "the close box ended the program the user kept open";

    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(ui.messages.size(), shown + 6) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(services.writes.empty());
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
}

// A line that dies while the speed steps are written stops them at once: nothing more is sent or
// waited for, one box names the time-out and every step not written, no read follows, and the
// table stays taken over with the button that writes it.
TEST_F(HauptformTest, WritingTheSpeedStepsStopsAtTheFirstLostReply)
{
    startWithDecoder(1);
    auto* button = widgets.find<QPushButton>("Einzelne_speichern");
    ctx.editor.fahrstufen_uebernommen = true;
    ctx.editor.stepsWaiting.fill(true);
    button->setText(captionText(ctx, 248));
    services.lineDiesAt = 95; // step 3
    services.reads = 0;
    ui.answerMessage(Answer::Ok,
                     QStringLiteral("T233\r\nCV 95, CV 94, CV 93, CV 92, CV 91, CV 90, CV 89, CV 88, CV 87, "
                                    "CV 86, CV 85, CV 84, CV 83, CV 82, CV 81, CV 80, CV 79, CV 78, CV 77, "
                                    "CV 76, CV 75, CV 74, CV 73, CV 72, CV 71, CV 70 T870"));
    button->click();

    EXPECT_EQ(services.writes, (std::vector<std::pair<int, int>>{{97, 3}, {96, 3}, {95, 3}}));
    EXPECT_EQ(services.pauses, 2) << "one between each two writes sent";
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(services.reads, 0);
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_EQ(button->text(), captionText(ctx, 248));
}
} // namespace

// "Read all CVs" empties the tables, typed values included: with a value waiting it asks first, and
// No keeps the table, the value and its mark without reading. The program's own re-reads (the
// re-read timer, the menu read, which keeps the tables) ask nothing and keep the value's mark.
TEST_F(HauptformTest, ReadAllButtonAsksBeforeLosingTypedValues)
{
    startWithDecoder(1);
    window.selectCvIndex(0);
    type(QStringLiteral("5"));
    ASSERT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
    // A write of another CV gives the button back while CV1's value still waits.
    window.selectCvIndex(2);
    type(QStringLiteral("9"));
    window.Einzelne_speichern_Click();
    ASSERT_EQ(services.decoder[3], 9);
    ASSERT_TRUE(widgets.Start->isEnabled());
    const QString question = QStringLiteral("T880\r\n\r\nT881");
    const auto marked = [this] { return lineOf(*widgets.List1, 29).endsWith(QStringLiteral(" [5]")); };
    ASSERT_TRUE(marked());
    services.reads = 0;
    const qsizetype shown = ui.messages.size();

    ui.answerMessage(Answer::No, question);
    widgets.Start->click();
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::No);
    EXPECT_EQ(services.reads, 0);
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(29, 3), QStringLiteral("3"));
    EXPECT_TRUE(marked());

    WindowTimer* reread = window.findChild<WindowTimer*>(QStringLiteral("Timer3"));
    ASSERT_TRUE(reread);
    emit reread->tick();
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    EXPECT_EQ(services.reads, 2);
    EXPECT_EQ(ctx.editor.cv_tabelle(1, 15), QStringLiteral("5"));
    EXPECT_EQ(ui.messages.size(), shown + 1);

    ui.answerMessage(Answer::Yes, question);
    widgets.Start->click();
    EXPECT_EQ(services.reads, 3);
    EXPECT_TRUE(ctx.editor.cv_tabelle(1, 15).isEmpty());
    EXPECT_TRUE(ui.allUsed());

    // Nothing waits now: the button reads without a question.
    widgets.Start->click();
    EXPECT_EQ(services.reads, 4);
    EXPECT_EQ(ui.messages.size(), shown + 2);
}

// Clearing the display forgets the module that was read: Help > module, which then opens nothing,
// goes off.
TEST_F(HauptformTest, ClearingTheDisplayDisablesTheModuleHelp)
{
    startWithDecoder(80);
    QAction* help = window.findChild<QAction*>(QStringLiteral("mnu_hilfe_XT"));
    ASSERT_TRUE(help);
    help->setVisible(true); // as the read of a module leaves it
    help->setEnabled(true);
    window.runMenuCommand(QStringLiteral("mnu_clear"));
    EXPECT_FALSE(help->isEnabled());
    EXPECT_FALSE(ctx.editor.decoder_gelesen);
}

// The main window torn down while shown, with a number typed into the chooser: the chooser loses
// the focus as the window goes, and no handler of the window runs on what is left of it.
TEST_F(HauptformTest, AWindowTornDownWhileShownRunsNoHandler)
{
    storeSettings();
    WindowRegistry ownWindows;
    auto shown = std::make_unique<Hauptform>(ctx, services, ownWindows);
    shown->startUp();
    shown->show();
    shown->activateWindow();
    ASSERT_TRUE(waitUntilActive(shown.get()));
    auto* chooser = shown->findChild<QComboBox*>(QStringLiteral("CV_Nummer"));
    ASSERT_TRUE(chooser);
    chooser->lineEdit()->setFocus();
    chooser->lineEdit()->setText(QStringLiteral("999"));
    // A handler run on what is left of the window is undefined, and the sanitizers end the program
    // there: the window is torn down in a process of its own, whose end tells.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            shown.reset();
            std::_Exit(ui.messages.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "a handler of the main window ran as it was torn down, or told something";
    // Here the window goes without the typed number.
    chooser->lineEdit()->setText(chooser->itemText(chooser->currentIndex()));
    shown->hide();
    shown.reset();
}
