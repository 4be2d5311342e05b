#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/driving_sim_support.h"
#include "dialogs/driving/fahr_tabellen.h"
#include "dialogs/driving/list_procedures.h"
#include "dialogs/driving/pre_fahrstufen.h"
#include "dialogs/driving/speed_table_window.h"
#include "platform/text_file.h"
#include "platform/window_timer.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"
#include "tests/support/list_ends.h"
#include "tests/support/list_widget_line.h"
#include "tests/support/main_list_marks.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The driving editors over a simulated decoder behind the real serial link, with the shipped
// drive lists and German texts.
class DrivingSimTest : public DrivingSimWindow
{
  protected:
    // The MV07 read with its speed steps all 3 but step 28, whose byte also marks the layout.
    void readMv07()
    {
        readMv07WithSteps([](int) { return 3; });
    }

    // The requests of writing `value` into `cv`: identification, command, frame.
    static QList<QByteArray> write(int cv, int value)
    {
        QByteArray frame;
        frame.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
        return {"%", "EWS", frame};
    }

    template <typename Window> void answer(std::function<int(Window&)> act)
    {
        ui.onModal([act](QDialog& dialog) {
            auto* shown = dynamic_cast<Window*>(&dialog);
            EXPECT_TRUE(shown) << "another window opened: " << dialog.objectName().toStdString();
            return shown ? act(*shown) : int(QDialog::Rejected);
        });
    }

    // Generates the standard curve in the speed-step editor and takes it over into the main list.
    void takeOverStandardTable()
    {
        answer<Fahrstufen>([](Fahrstufen& editor) {
            editor.generate(Curve::Standard);
            editor.Uebernehmen_Click();
            return editor.result();
        });
        windows.runCommand(QStringLiteral("mnu_fahrstufen"));
    }

    // The standard curve on the scale that ends at 168, step 1 first.
    static constexpr int kStandard168[28] = {45,  50,  54,  59,  63,  68,  72,  77,  81,  86,
                                             91,  95,  100, 104, 109, 113, 118, 122, 127, 132,
                                             136, 141, 145, 150, 154, 159, 163, 168};

    // The requests of writing the 28 steps of the standard curve one after another, step 1 first.
    // The decoder connected is measured ("%", "ER") before the first step: its scale and its
    // memory-layout mark, on which step 28 lands, judge the table.
    static QList<QByteArray> standardTableWrites()
    {
        QList<QByteArray> writes{"%", "ER"};
        for (int step = 1; step <= 28; ++step)
            writes += write(98 - step, kStandard168[step - 1]);
        return writes;
    }

    QString listLine(int row) const { return lineOf(*widgets.List1, row); }

    // The standard curve still waits to be written: in the table, in its step lines and in the CV's
    // own line.
    void expectStandardTableTakenOver() const
    {
        EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen);
        EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), QStringLiteral("45"));
        EXPECT_EQ(ctx.editor.cv_tabelle(85, 2), QStringLiteral("100"));
        EXPECT_EQ(listLine(1), QStringLiteral("Fahrstufe  1 = 45"));
        EXPECT_EQ(listLine(13), QStringLiteral("Fahrstufe 13 = 100"));
        EXPECT_EQ(widgets.List1->findItems(QStringLiteral("CV85 = 100"), Qt::MatchExactly).size(), 1);
    }

    void brakePresetWritten()
    {
        answer<Bremsen>([](Bremsen& bremsen) {
            bremsen.findChild<QAction*>(QStringLiteral("mnu_CI26"))->trigger();
            bremsen.OKButton_Click();
            return bremsen.result();
        });
        windows.runCommand(QStringLiteral("mnu_bremsen"));
    }
};

TEST_F(DrivingSimTest, AGeneratedTableTakenOverIsWrittenByWriteAll)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    takeOverStandardTable();
    EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), QStringLiteral("45"));
    EXPECT_EQ(listLine(1), QStringLiteral("Fahrstufe  1 = 45"));
    EXPECT_TRUE(sim.requests().isEmpty()) << "the editor sends nothing";

    ui.answerMessage(Answer::Yes, text(200));
    confirmAll();
    ui.answerMessage(Answer::Ok, text(198)).answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();
    const QList<QByteArray> requests = sim.requests();
    for (int step = 1; step <= 28; ++step) {
        const int cv = 98 - step;
        EXPECT_TRUE(requests.contains(lastOf(write(cv, kStandard168[step - 1])))) << "CV" << cv;
        EXPECT_EQ(decoderValue(cv), kStandard168[step - 1]) << "CV" << cv;
    }
}

// A step taken over in the editor replaces the value a speed-step list left pending on it: write-all
// writes what the main list shows.
TEST_F(DrivingSimTest, ATakenOverStepReplacesAValuePendingFromAList)
{
    QByteArray image = defaultImage("27");
    image[73 - 1] = 3;
    image[57 - 2 * 3 - 1] = 13; // step 3, CV95
    startWindow("27", image);
    registerDrivingWindows(windows);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    ASSERT_EQ(ctx.editor.cv_tabelle(95, 2), QStringLiteral("13"));

    QStringList list{QStringLiteral("CV-Nummer;CV-Wert;CV-Text")};
    for (int cv = 97; cv >= 70; --cv)
        list << QStringLiteral("%1;%2;Fahrstufe")
                    .arg(cv)
                    .arg(cv == 95 ? 36 : ctx.editor.cv_tabelle(cv, 2).toInt());
    const QString path = folder.filePath(QStringLiteral("own.fcr"));
    ASSERT_TRUE(writeTextLines(path, list));
    ui.answerMessage(Answer::Ok, text(189));
    lese_fs_liste(ctx, window.controls(), path);
    ASSERT_EQ(ctx.editor.cv_tabelle(95, 15), QStringLiteral("36"));

    answer<Fahrstufen>([](Fahrstufen& editor) {
        for (const auto& [index, value] : {std::pair{2, "13"}, {3, "40"}}) {
            editor.editor().chooseStep(index);
            editor.editor().changeValueText(QLatin1String(value));
            editor.editor().enterValue();
        }
        editor.Uebernehmen_Click();
        return editor.result();
    });
    windows.runCommand(QStringLiteral("mnu_fahrstufen"));
    sim.clearRecords();
    QStringList offered;
    ui.answerMessage(Answer::Yes, text(200));
    confirmAll(&offered);
    ui.answerMessage(Answer::Ok, text(198)).answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();

    EXPECT_EQ(offered, QStringList{"CV94 Alt = 19 Neu = 40"});
    EXPECT_FALSE(sim.requests().contains(lastOf(write(95, 36))));
    EXPECT_EQ(decoderValue(95), 13);
    EXPECT_EQ(decoderValue(94), 40);
}

// After a take-over the main window's button names the speed table: it is enabled, even where a
// list load had disabled it, and writes the 28 steps as the main list shows them.
TEST_F(DrivingSimTest, TheButtonThatNamesATakenOverTableWritesIt)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    auto* button = widgets.find<QPushButton>("Einzelne_speichern");
    button->setEnabled(false);
    takeOverStandardTable();
    EXPECT_EQ(button->text(), captionText(ctx, 248));
    EXPECT_TRUE(button->isEnabled());

    ui.answerMessage(Answer::Ok, text(198));
    button->click();
    EXPECT_EQ(sim.requests().mid(0, 86), standardTableWrites());
    EXPECT_EQ(sim.requests().mid(86), (QList<QByteArray>{"%", "ER"})) << "the decoder is read again";
    EXPECT_EQ(decoderValue(70), 168);
    EXPECT_EQ(decoderValue(97), 45);
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// Steps the decoder refuses stay as the user took them over: one box names them, the read that
// follows keeps them in the table and the main list, and the button still writes the table.
TEST_F(DrivingSimTest, StepsTheDecoderRefusesStayTakenOverAndAreNamedOnce)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    auto* button = widgets.find<QPushButton>("Einzelne_speichern");
    takeOverStandardTable();
    SimFault refusal{SimFault::Kind::Refusal, "frame"};
    refusal.cvs = {90, 85}; // steps 8 and 13
    sim.setFault(refusal);
    ui.answerMessage(Answer::Ok, text(83) + QStringLiteral("\r\nCV 90, CV 85 ") + text(870));
    button->click();

    EXPECT_EQ(sim.requests().mid(0, 86), standardTableWrites());
    EXPECT_EQ(sim.requests().mid(86), (QList<QByteArray>{"%", "ER"})) << "the decoder is read again";
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.size(), 1) << shownMessages().toStdString();
    EXPECT_EQ(decoderValue(91), 72);
    EXPECT_EQ(decoderValue(90), 3);
    EXPECT_EQ(decoderValue(85), 3);
    EXPECT_EQ(ctx.editor.cv_tabelle(90, 2), QStringLiteral("77"));
    EXPECT_EQ(ctx.editor.cv_tabelle(85, 2), QStringLiteral("100"));
    QStringList lines;
    for (int i = 0; i < widgets.List1->count(); ++i)
        lines << widgets.List1->item(i)->text();
    EXPECT_EQ(lines.value(8), QStringLiteral("Fahrstufe  8 = 77"));
    EXPECT_EQ(lines.value(13), QStringLiteral("Fahrstufe 13 = 100"));
    EXPECT_TRUE(lines.contains(QStringLiteral("CV90 = 77"))) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("CV85 = 100")));
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_EQ(button->text(), captionText(ctx, 248));

    sim.setFault({});
    ui.answerMessage(Answer::Ok, text(198));
    button->click();
    EXPECT_EQ(decoderValue(90), 77);
    EXPECT_EQ(decoderValue(85), 100);
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
}

// The program's own reads of the same decoder (after a window's save, from the menu, by the
// re-read timer) keep the table the user took over, and so does a read that fails: the table and
// the main list show it, and the exit's write-all writes it.
TEST_F(DrivingSimTest, ATakenOverTableOutlivesTheProgramsOwnReads)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    takeOverStandardTable();
    const struct
    {
        const char* name;
        std::function<void()> read;
    } reads[] = {
        {"braking save",
         [this] {
             ui.answerMessage(Answer::Ok, text(246));
             brakePresetWritten();
         }},
        {"menu", [this] { window.runMenuCommand(QStringLiteral("mnu_read_all")); }},
        {"re-read timer", [this] { emit window.findChild<WindowTimer*>(QStringLiteral("Timer3"))->tick(); }},
        {"failed read",
         [this] {
             useSilentModuleTimers(ctx.link);
             sim.setFault({SimFault::Kind::Silence, "ER"});
             ui.answerMessage(Answer::Ok, text(233));
             window.runMenuCommand(QStringLiteral("mnu_read_all"));
             sim.setFault({});
             useAnsweringModuleTimers(ctx.link);
         }},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.name);
        sim.clearRecords();
        r.read();
        ASSERT_TRUE(sim.requests().contains("ER")) << "the decoder was read";
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        expectStandardTableTakenOver();
    }

    sim.clearRecords();
    ui.answerMessage(Answer::Yes, text(30)).answerMessage(Answer::Yes, text(200));
    confirmAll();
    ui.answerMessage(Answer::Ok, text(198)).answerMessage(Answer::Ok, text(628));
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);
    const QList<QByteArray> requests = sim.requests();
    for (int step = 1; step <= 28; ++step) {
        const int cv = 98 - step;
        EXPECT_TRUE(requests.contains(lastOf(write(cv, kStandard168[step - 1])))) << "CV" << cv;
        EXPECT_EQ(decoderValue(cv), kStandard168[step - 1]) << "CV" << cv;
    }
}

// A value typed over a step of the taken-over table waits over it: the read keeps the step as the
// user's and marks the typed value on the step's line and on its CV's line.
TEST_F(DrivingSimTest, AValueTypedOverATakenOverStepKeepsItsMarksThroughARead)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    takeOverStandardTable();
    window.selectCvIndex(85 - 1);
    widgets.CV_Wert->setText(QStringLiteral("50"));
    window.Enter_Taste_Click();
    ASSERT_EQ(ctx.editor.cv_tabelle(85, 15), QStringLiteral("50"));

    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    ASSERT_TRUE(sim.requests().contains("ER")) << "the decoder was read";
    EXPECT_EQ(ctx.editor.cv_tabelle(85, 2), QStringLiteral("100"));
    EXPECT_EQ(markedValues(*widgets.List1, text(301)), (CvValues{{85, 50}}));
    EXPECT_TRUE(listLine(13).startsWith(QStringLiteral("Fahrstufe 13 = 100")) &&
                listLine(13).endsWith("[50]"))
        << listLine(13).toStdString();
    EXPECT_EQ(widgets.List1->findItems(QStringLiteral("CV85 = 100       [50]"), Qt::MatchExactly).size(), 1)
        << "CV85's line marks the typed value";
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// A battery decoder whose CV172 no longer matches the CV162 just written gets CV172 written during
// the read, and is read once more: that read is the program's own too, and keeps the table.
TEST_F(DrivingSimTest, ATakenOverTableOutlivesTheReadABatteryDecoderAsksFor)
{
    QByteArray image = ImageBuilder(7)
                           .sublevel(3)
                           .firmware(3)
                           .listenVersion(1)
                           .batteryReadings()
                           .word(929, 170)
                           .cv(22, 32)
                           .cv(162, 1)
                           .cv(172, 1)
                           .cv(173, 8)
                           .data();
    for (int step = 1; step <= 28; ++step)
        image[layouts::positionOf(layouts::Layout::OneKilobyte, 98 - step) - 1] = char(3);
    sim.setRam(defaultRam(225));
    startWindow("27", image);
    registerDrivingWindows(windows);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    takeOverStandardTable();
    ASSERT_EQ(ctx.editor.cv_tabelle(97, 2), QStringLiteral("45"));
    sim.clearRecords();

    // CV162 = 2 goes out; the read after it writes CV172 = 2 to match, and reads once more.
    window.selectCvIndex(162 - 1);
    widgets.CV_Wert->setText(QStringLiteral("2"));
    window.Enter_Taste_Click();
    ui.answerMessage(Answer::Ok, text(478));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 162  ") + text(297));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV172 ") + captionText(ctx, 987));
    ui.answerMessage(Answer::Ok, text(478));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 172  ") + text(297));
    ui.answerMessage(Answer::No, text(594));
    window.Einzelne_speichern_Click();
    QDeadlineTimer deadline(30000);
    while (sim.requests().count("ER") < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(sim.requests().count("ER"), 2) << "read after the write, and once more";
    QCoreApplication::processEvents();
    EXPECT_EQ(decoderValue(172), 2);

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    expectStandardTableTakenOver();
}

// The read button starts afresh: it asks before it drops a table taken over and not written. No
// keeps the table without reading; Yes reads the decoder's steps, and nothing is left to ask about.
TEST_F(DrivingSimTest, TheReadButtonAsksBeforeItDropsATakenOverTable)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    takeOverStandardTable();
    // Every step of the table waits, each named.
    const QString question =
        text(882) +
        QStringLiteral(
            "\r\nCV 97, CV 96, CV 95, CV 94, CV 93, CV 92, CV 91, CV 90, CV 89, CV 88, CV 87, CV 86, CV 85, "
            "CV 84, CV 83, CV 82, CV 81, CV 80, CV 79, CV 78, CV 77, CV 76, CV 75, CV 74, CV 73, "
            "CV 72, CV 71, CV 70") +
        QStringLiteral("\r\n\r\n") + text(881);
    ui.answerMessage(Answer::No, question);
    widgets.Start->click();
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::No);
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), QStringLiteral("45"));
    EXPECT_EQ(listLine(1), QStringLiteral("Fahrstufe  1 = 45"));

    ui.answerMessage(Answer::Yes, question);
    widgets.Start->click();
    EXPECT_TRUE(sim.requests().contains("ER"));
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), QStringLiteral("3"));
    EXPECT_EQ(listLine(1), QStringLiteral("Fahrstufe  1 = 3"));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// A table taken over for one decoder is no table for a decoder of another kind: reading one drops it.
TEST_F(DrivingSimTest, AReadOfAnotherKindOfDecoderDropsATakenOverTable)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    takeOverStandardTable();
    QByteArray mv08 = defaultImage("28");
    mv08[57 - 2 - 1] = 7; // step 1
    sim.setFamily("28");
    sim.setImage(mv08);
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    ASSERT_EQ(ctx.decoder.decoder_typ, 8);
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), QStringLiteral("7"));
    EXPECT_EQ(listLine(1), QStringLiteral("Fahrstufe  1 = 7"));
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

TEST_F(DrivingSimTest, BrakingValuesAreWrittenInTheirOrderAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    ui.answerMessage(Answer::Ok, text(246));
    brakePresetWritten();
    const QList<QByteArray> expected = write(48, 67) + write(52, 142) + write(53, 50) + write(54, 100);
    EXPECT_EQ(sim.requests().mid(0, 12), expected);
    EXPECT_EQ(sim.requests().value(12), "%");
    EXPECT_EQ(sim.requests().value(13), "ER") << "the decoder is read after the window";
    EXPECT_EQ(ctx.editor.cv_tabelle(52, 2), QStringLiteral("142"));
    EXPECT_EQ(decoderValue(53), 50);
}

TEST_F(DrivingSimTest, RefusedFramesAreNamedInsteadOfTheCompletion)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    sim.setFault({SimFault::Kind::Refusal, "frame"});
    ui.answerMessage(Answer::Ok, text(83) + QStringLiteral("\r\nCV 48, CV 52, CV 53, CV 54 ") + text(870));
    brakePresetWritten();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.size(), 1) << shownMessages().toStdString();
}

TEST_F(DrivingSimTest, ABrakingSaveThatCannotGoOutIsToldOnceAndTheEditorKeepsItsValues)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    const QString notWritten = QStringLiteral("\r\nCV 48, CV 52, CV 53, CV 54 ") + text(94);
    const struct
    {
        const char* name;
        std::function<void()> fault;
        QString message;
    } cases[] = {
        {"no answer",
         [this] {
             sim.setFault({SimFault::Kind::Silence, QByteArray()});
         },
         text(233) + notWritten},
        {"an MV08 in the MV07's place", [this] { sim.setFamily("28"); },
         text(744) + QStringLiteral("\r\n") + text(745) + QStringLiteral(" MV07\r\n") + text(213) +
             notWritten},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearRecords();
        bool keptOpen = false;
        answer<Bremsen>([&](Bremsen& bremsen) {
            bremsen.findChild<QAction*>(QStringLiteral("mnu_CI26"))->trigger();
            const QString typed = bremsen.Text1->text();
            c.fault();
            ui.answerMessage(Answer::Ok, c.message);
            bremsen.OKButton_Click();
            keptOpen = bremsen.result() != QDialog::Accepted && bremsen.OKButton->isEnabled() &&
                       bremsen.Text1->text() == typed;
            EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
            // The decoder is back: the same values go out and the editor closes.
            sim.setFault({});
            sim.setFamily("27");
            ui.answerMessage(Answer::Ok, text(246));
            bremsen.OKButton_Click();
            return bremsen.result();
        });
        windows.runCommand(QStringLiteral("mnu_bremsen"));
        EXPECT_TRUE(ui.allUsed());
        EXPECT_TRUE(keptOpen);
        EXPECT_EQ(decoderValue(52), 142);
    }
}

TEST_F(DrivingSimTest, CiFortySixPresetsWriteTheirTopIntoCv28)
{
    ASSERT_NO_FATAL_FAILURE(readMv07());
    const struct
    {
        const char* command;
        int start;
        int top;
    } cases[] = {{"mnu_FS_CI46_1", 36, 160}, {"mnu_FS_CI46_2", 28, 130}};
    for (const auto& c : cases) {
        sim.clearRecords();
        answer<Pre_Fahrstufen>([](Pre_Fahrstufen& dialog) {
            dialog.Command1_Click();
            return dialog.result();
        });
        ui.answerMessage(Answer::Ok, text(235));
        windows.runCommand(QLatin1String(c.command));
        EXPECT_EQ(sim.requests().mid(0, 6), write(2, c.start) + write(28, c.top)) << c.command;
        EXPECT_EQ(sim.requests().value(7), "ER") << c.command;
        EXPECT_EQ(decoderValue(28), c.top);
        EXPECT_EQ(ctx.editor.cv_tabelle(2, 2), QString::number(c.start));
    }
}

// A decoder of the newer layout whose top step went above 184 shows the older one, its old
// complement 21 beside the step: a preset's top step of 163 would make it show the newer layout
// again. The series sends the start step and names the top step, pointing to the write of that CV
// alone, which asks; nothing of it reaches the decoder.
TEST_F(DrivingSimTest, APresetTopStepThatWouldMoveTheLayoutMarkIsNamedNotSent)
{
    ASSERT_NO_FATAL_FAILURE(readMv07OfTopStep255());
    sim.clearRecords();
    ui.messages.clear();

    answer<Pre_Fahrstufen>([](Pre_Fahrstufen& dialog) {
        dialog.Fahrstufe1->setText(QStringLiteral("20"));
        dialog.Fahrstufe1_Change();
        dialog.Fahrstufe28->setText(QStringLiteral("163"));
        dialog.Fahrstufe28_Change();
        dialog.Command1_Click();
        return dialog.result();
    });
    const QString report =
        text(717) + QStringLiteral("\r\nCV 5 ") + text(94) + QStringLiteral("\r\n") + text(948);
    ui.answerMessage(Answer::Ok, report);
    windows.runCommand(QStringLiteral("mnu_FS_Werk"));

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages, QStringList{report});
    EXPECT_EQ(sim.requests().mid(0, 3), write(2, 20));
    EXPECT_EQ(sim.requests().count("EWS"), 1) << "the start step alone";
    EXPECT_EQ(decoderValue(70), 255) << "the top step's byte keeps the older layout";
}

TEST_F(DrivingSimTest, ABatteryDecodersSecondTableShowsItsBytes)
{
    QByteArray ram(225, '\0');
    for (int position = 1; position <= 225; ++position)
        ram[position - 1] = char(position);
    startWindow("27", ImageBuilder(7).sublevel(3).firmware(5).listenVersion(1).batteryReadings().data());
    sim.setRam(ram);
    registerDrivingWindows(windows);
    ui.answerMessage(Answer::Ok, text(630));
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    ASSERT_EQ(ctx.link.ram_puffer, ram);

    answer<Fahr_Tabellen>([](Fahr_Tabellen& chooser) {
        chooser.Option1[2]->setChecked(true);
        chooser.Command1_Click();
        return chooser.result();
    });
    QList<float> squares;
    answer<Fahrstufen>([&squares](Fahrstufen& editor) {
        for (int i = 0; i < 28; ++i)
            squares << editor.editor().squareTop(i).value_or(-1);
        editor.Abbrechen_Click();
        return editor.result();
    });
    ui.answerMessage(Answer::Ok, text(630));
    sim.clearRecords();
    windows.runCommand(QStringLiteral("mnu_fahrstufen"));
    QList<float> bytes;
    for (int position = 111; position >= 57; position -= 2)
        bytes << float(position);
    EXPECT_EQ(squares, bytes);
    EXPECT_TRUE(sim.requests().contains("ER")) << "viewing ends with a read";
}

} // namespace
