#include "link/korrektur_dialog.h"
#include "lists/list_windows.h"
#include "main/cv_abfrage.h"
#include "main/step_lines.h"
#include "platform/text_file.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"
#include "tests/support/main_list_marks.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <map>

namespace {

constexpr int kMv07 = 7;

// A simulated MV07 (firmware 3) that has been read with the Start button.
class HauptformSimTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        QByteArray image = defaultImage("27");
        image[73 - 1] = 3; // firmware
        read(image);
    }

    void read(const QByteArray& image)
    {
        startWindow("27", image);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_EQ(ctx.decoder.decoder_typ, kMv07);
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
        sim.clearRecords();
    }

    static int positionOf(int cv) { return layouts::positionOf(layouts::Layout::OneKilobyte, cv); }

    int decoderValue(int cv) const { return quint8(sim.image().at(positionOf(cv) - 1)); }

    // The frame that writes `value` into `cv`: CV - 1, value, check byte.
    static QByteArray frame(int cv, int value)
    {
        QByteArray bytes;
        bytes.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
        return bytes;
    }

    // Types `value` for CV `cv` and presses the single write, which the module acknowledges.
    void writeSelected(int cv, int value)
    {
        window.selectCvIndex(cv - 1);
        ASSERT_EQ(ctx.editor.aktuelle_cv, cv);
        widgets.CV_Wert->setText(QString::number(value));
        window.Enter_Taste_Click();
        ui.answerMessage(Answer::Ok, QStringLiteral("CV %1  ").arg(cv) + text(297));
        window.Einzelne_speichern_Click();
    }

    // Saves the list read from the decoder and opens it again as a later start of the program
    // would, knowing no decoder yet: the user declines to read the decoder first. `restart`: the
    // program starts afresh, so the chooser holds the CVs of the start-up list.
    void reopenWithoutReading(bool restart = false)
    {
        registerListWindows(windows);
        saveAndOpenWithoutReading(folder.filePath(QStringLiteral("vehicle.mvr")), restart);
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ASSERT_FALSE(ctx.editor.decoder_gelesen);
        sim.clearRecords();
    }

    // Readies write-all: the direct mode (no read-back) by its button's caption, else the answers
    // to the speed-step question (No) and to the confirmation list.
    void readyWriteAll(bool direct)
    {
        if (direct) {
            widgets.Alle_speichern->setText(captionText(ctx, 886));
        } else {
            ui.answerMessage(Answer::No, text(200));
            confirm();
        }
    }

    QString singleWriteCaption() const { return widgets.find<QPushButton>("Einzelne_speichern")->text(); }

    // The sum of the bit boxes ticked.
    int tickedBits() const
    {
        int sum = 0;
        for (int weight = 1; weight <= 128; weight *= 2) {
            const std::string name = "Check" + std::to_string(weight);
            sum += widgets.find<QCheckBox>(name.c_str())->isChecked() ? weight : 0;
        }
        return sum;
    }

    // Types `typed` into the CV chooser and presses Enter.
    void chooseCv(const QString& typed)
    {
        QLineEdit* edit = widgets.CV_Nummer->lineEdit();
        edit->clear();
        for (const QChar c : typed) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(edit, &enter);
    }

    // Saves the list read and opens it again without reading the decoder, with the CVs of `values`
    // holding the given value texts in the file.
    void reopenWithListValues(const std::map<int, QString>& values)
    {
        reopenWithoutReading();
        const QString path = ctx.editor.savedList.path;
        QStringList lines = readTextLines(path).value();
        for (const auto& [cv, value] : values) {
            QStringList fields = lines[cv].split(QLatin1Char(';'));
            fields[1] = value;
            lines[cv] = fields.join(QLatin1Char(';'));
        }
        ASSERT_TRUE(writeTextLines(path, lines));
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_open"));
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    }

    // Write-all without the speed steps, each of its boxes answered as a user who goes on: the
    // lines the confirmation list offered.
    QStringList writeAllWithoutSpeedSteps()
    {
        ui.answerMessage(Answer::No, text(200));
        QStringList offered;
        confirm(&offered);
        ui.answerMessage(Answer::Ok, text(198));
        ui.answerMessage(Answer::Ok, text(628));
        window.Alle_speichern_Click();
        return offered;
    }
};

TEST_F(HauptformSimTest, TheSelectedCvIsWrittenIntoTheDecoder)
{
    writeSelected(3, 9);

    EXPECT_EQ(sim.requests().mid(0, 3), (QList<QByteArray>{"%", "EWS", frame(3, 9)}));
    EXPECT_EQ(sim.requests().value(4), "ER") << "the decoder is read again";
    EXPECT_EQ(decoderValue(3), 9);
    EXPECT_EQ(ctx.editor.cv_tabelle(3, 2), QStringLiteral("9"));
    // The transactions left the window's buttons ready for the next one.
    EXPECT_EQ(widgets.Alle_speichern->text(), captionText(ctx, 873));
    EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
    EXPECT_TRUE(widgets.Start->isEnabled());
}

// The menu command that writes the value box takes a typed value first, as Enter would, writes it
// into the CV shown and reads nothing after it. A value the check refuses writes nothing.
TEST_F(HauptformSimTest, TheMenuCommandWritesTheValueBoxAlone)
{
    auto* command = window.menuBar()->findChild<QAction*>(QStringLiteral("mnu_write_single"));
    ASSERT_TRUE(command);
    const struct
    {
        int cv;
        const char* typed;
        QString box; // the box that tells how the command ended
        const char* shown;
        QList<QByteArray> sent;
    } cases[] = {
        {3, "9", QStringLiteral("CV 3  ") + text(297), "9", {"%", "EWS", frame(3, 9)}},
        {1, "200", text(191), "126", {}}, // CV1 takes 1 to 126
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        sim.clearRecords();
        window.selectCvIndex(c.cv - 1);
        typeValue(QLatin1String(c.typed), false);
        ui.answerMessage(Answer::Ok, c.box);
        command->trigger();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(sim.requests(), c.sent);
        EXPECT_EQ(widgets.CV_Wert->text(), QLatin1String(c.shown));
    }
    EXPECT_EQ(decoderValue(3), 9);
    EXPECT_EQ(ctx.editor.cv_tabelle(3, 2), QStringLiteral("9"));
    EXPECT_EQ(decoderValue(1), 3);
}

// Without the extension byte the MV07 offers CV1 to CV184: the CVs above CV161 go into the
// decoder as the others do.
TEST_F(HauptformSimTest, EveryCvTheChooserOffersIsWritten)
{
    ASSERT_EQ(ctx.decoder.byte80_option, 0);
    ASSERT_EQ(widgets.CV_Nummer->count(), 184);
    writeSelected(176, 3);

    EXPECT_EQ(sim.requests().mid(0, 3), (QList<QByteArray>{"%", "EWS", QByteArray("\xAF\x03\xB2", 3)}));
    EXPECT_EQ(decoderValue(176), 3);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// The adapter is unplugged after the read: the write fails with the system's reason, and the
// program goes on with the value still pending and marked in the list.
TEST_F(HauptformSimTest, AnAdapterThatVanishedFailsTheWriteAndKeepsThePendingValue)
{
    window.selectCvIndex(2);
    widgets.CV_Wert->setText(QStringLiteral("9"));
    window.Enter_Taste_Click();
    ASSERT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
    const auto markedLine = [this] {
        const auto found = widgets.List1->findItems(QStringLiteral("[9]"), Qt::MatchContains);
        return found.size() == 1 ? found.first()->text() : QString();
    };
    const QString marked = markedLine();
    ASSERT_TRUE(marked.startsWith(QStringLiteral("CV3 "))) << marked.toStdString();

    // The adapter goes away with its device. The port is named by a link of the test's own that
    // goes with it: the pseudo-terminal's number is free once the simulator stops, and another
    // program's terminal that takes it at once would answer in its place.
    const QString device = folder.filePath(QStringLiteral("adapter"));
    ASSERT_TRUE(QFile::link(sim.devicePath(), device));
    port.emplace("ORDAVI_PORT", device);
    sim.stop();
    ASSERT_TRUE(QFile::remove(device));
    // One box, the system's reason and that nothing was written: the read that follows a single
    // write is left out, since it could not open the port either. Behind it the write buttons show
    // the captions they keep.
    QStringList behindTheBox;
    const QString refusal = device + QStringLiteral(": ") + text(825) + QStringLiteral("\r\n") + text(215);
    ui.answerMessage(Answer::Ok, refusal, [&] { behindTheBox = writeButtonCaptions(); });
    EXPECT_NO_THROW(widgets.find<QPushButton>("Einzelne_speichern")->click());

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages, QStringList{refusal});
    EXPECT_EQ(behindTheBox, writeButtonCaptions()) << "the write buttons behind the box";
    EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
    EXPECT_EQ(markedLine(), marked);
    EXPECT_TRUE(widgets.Start->isEnabled());
}

TEST_F(HauptformSimTest, TheConfirmedListWritesExactlyTheMarkedCvs)
{
    const QString old47 = ctx.editor.cv_tabelle(47, 2);
    const int old48 = decoderValue(48);
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
    ctx.editor.cv_tabelle(48, 15) = QStringLiteral("12");
    ctx.editor.cv_tabelle(60, 15) = QStringLiteral("13");
    ui.answerMessage(Answer::No, text(200));
    QStringList offered;
    confirm(&offered, {1});
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();

    // Only the pending values differ from what the decoder reads back.
    ASSERT_EQ(offered.size(), 3) << offered.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(offered[0], QStringLiteral("CV47 Alt = %1 Neu = 11").arg(old47));
    EXPECT_TRUE(offered[1].startsWith(QStringLiteral("CV48 ")));
    EXPECT_TRUE(offered[2].startsWith(QStringLiteral("CV60 ")));
    EXPECT_EQ(sim.requests().mid(0, 2), (QList<QByteArray>{"%", "ER"}));
    EXPECT_TRUE(sim.requests().contains(frame(47, 11)));
    EXPECT_TRUE(sim.requests().contains(frame(60, 13)));
    EXPECT_EQ(decoderValue(47), 11);
    EXPECT_EQ(decoderValue(48), old48);
    EXPECT_EQ(decoderValue(60), 13);
    EXPECT_TRUE(ctx.editor.cv_tabelle(47, 15).isEmpty());
    EXPECT_EQ(ctx.editor.cv_tabelle(47, 2), QStringLiteral("11")) << "the decoder is read again";
    EXPECT_EQ(widgets.Alle_speichern->text(), captionText(ctx, 873));
}

// "Mark all" marks the lines the user unmarked again and points at the first: every CV the list
// offers is written.
TEST_F(HauptformSimTest, MarkAllInTheConfirmationListWritesEveryOfferedCv)
{
    for (const auto& [cv, typed] : {std::pair{47, "11"}, {48, "12"}}) {
        window.selectCvIndex(cv - 1);
        typeValue(QLatin1String(typed));
    }
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ui.answerMessage(Answer::No, text(200));
    QList<Qt::CheckState> marks;
    int pointedAt = -1;
    ui.onModal([&](QDialog& dialog) {
        auto* list = dynamic_cast<CV_Abfrage*>(&dialog);
        if (!list) {
            ADD_FAILURE() << "another window opened: " << dialog.objectName().toStdString();
            return dialog.result();
        }
        list->Command2->click();
        list->CV_Update->setCurrentRow(list->CV_Update->count() - 1);
        list->Command1->click();
        for (int i = 0; i < list->CV_Update->count(); ++i)
            marks << list->CV_Update->item(i)->checkState();
        pointedAt = list->CV_Update->currentRow();
        list->Command3->click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(628));
    widgets.Alle_speichern->click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(marks, (QList<Qt::CheckState>{Qt::Checked, Qt::Checked}));
    EXPECT_EQ(pointedAt, 0);
    EXPECT_TRUE(sim.requests().contains(frame(47, 11)));
    EXPECT_TRUE(sim.requests().contains(frame(48, 12)));
    EXPECT_EQ(decoderValue(47), 11);
    EXPECT_EQ(decoderValue(48), 12);
}

TEST_F(HauptformSimTest, TheDirectModeWritesEveryChangedCv)
{
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("21");
    ctx.editor.cv_tabelle(150, 15) = QStringLiteral("22");
    widgets.Alle_speichern->setText(captionText(ctx, 886));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 47  ") + text(297));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 150  ") + text(297));
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();

    EXPECT_EQ(sim.requests().mid(0, 6),
              (QList<QByteArray>{"%", "EWS", frame(47, 21), "%", "EWS", frame(150, 22)}));
    EXPECT_EQ(decoderValue(47), 21);
    EXPECT_EQ(decoderValue(150), 22);
}

// A pending value that is no number has nothing to write: the direct mode sends nothing for it and
// says that no CV was written, never that the CVs were sent.
TEST_F(HauptformSimTest, TheDirectModeSendsNothingForAValueThatIsNoNumber)
{
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("abc");
    widgets.Alle_speichern->setText(captionText(ctx, 886));
    ui.answerMessage(Answer::Ok, text(199));
    ui.answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_FALSE(shownMessages().contains(text(198))) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER"})) << "only the read after write-all";
}

// Frames the decoder refuses are named once, in the closing report, and keep their values pending.
// In both modes.
TEST_F(HauptformSimTest, RefusedWritesKeepTheirValuesAndAreNamedOnce)
{
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "confirmed");
        ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
        ctx.editor.cv_tabelle(60, 15) = QStringLiteral("13");
        ctx.editor.cv_tabelle(150, 15) = QStringLiteral("22");
        sim.clearRecords();
        sim.setFault({SimFault::Kind::Refusal, "frame"});
        ui.messages.clear();
        readyWriteAll(direct);
        ui.answerMessage(Answer::Ok, text(83) + QStringLiteral("\r\nCV 47, CV 60, CV 150 ") + text(870));
        ui.answerMessage(Answer::Ok, text(628));
        window.Alle_speichern_Click();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages.size(), direct ? 2 : 3) << shownMessages().toStdString();
        QList<QByteArray> writes;
        for (const auto& [cv, value] : {std::pair{47, 11}, {60, 13}, {150, 22}})
            writes << "%"
                   << "EWS" << frame(cv, value);
        EXPECT_EQ(sim.requests().mid(direct ? 0 : 2, 9), writes);
        EXPECT_EQ(ctx.editor.cv_tabelle(47, 15), QStringLiteral("11"));
        EXPECT_EQ(ctx.editor.cv_tabelle(60, 15), QStringLiteral("13"));
        EXPECT_EQ(ctx.editor.cv_tabelle(150, 15), QStringLiteral("22"));
    }
}

// The turnout correction that write-all offers runs inside its series: a refusal of it is named in
// the closing report, not on its own.
TEST_F(HauptformSimTest, ARefusedTurnoutCorrectionIsNamedInTheClosingReport)
{
    // A four-way turnout whose first position fits no position of that type.
    QByteArray image = sim.image();
    for (const auto& [cv, value] : {std::pair{39, 4}, {40, 0}, {41, 16}})
        image[positionOf(cv) - 1] = char(value);
    sim.setImage(image);
    window.Start_Click();
    ASSERT_EQ(ctx.editor.cv_tabelle(39, 2), QStringLiteral("4"));
    sim.clearRecords();
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
    SimFault refusal{SimFault::Kind::Refusal, "frame"};
    refusal.cvs = {40};
    sim.setFault(refusal);
    ui.answerMessage(Answer::No, text(200));
    confirm();
    ui.answerMessage(Answer::Ok, text(178));
    ui.onModal([](QDialog& dialog) {
        auto& korrektur = dynamic_cast<KorrekturDialog&>(dialog);
        korrektur.Option1[5]->setChecked(true); // 16
        korrektur.Command1_Click();
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Answer::Ok, text(83) + QStringLiteral("\r\nCV 40 ") + text(94));
    ui.answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.size(), 4) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests().mid(2, 6),
              (QList<QByteArray>{"%", "EWS", frame(47, 11), "%", "EWS", frame(40, 16)}));
    EXPECT_EQ(decoderValue(47), 11);
}

TEST_F(HauptformSimTest, ExitAfterATakenOverSpeedTableEndsOnlyOnceItIsWritten)
{
    takeOverStep(ctx, 28, 5, StepScale::Steps); // as the editor's take-over leaves step 28

    // The decoder refuses: the user stays in the program with the step still taken over.
    sim.setFault({SimFault::Kind::Refusal, "frame"});
    ui.answerMessage(Answer::Yes, text(30));
    ui.answerMessage(Answer::Yes, text(200));
    confirm();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 70"));
    ui.answerMessage(Answer::Ok, text(628));
    ui.answerMessage(Answer::Ok, text(882) + QStringLiteral("\r\nCV 70\r\n") + text(920));
    EXPECT_NO_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")))
        << "the program ended with the taken-over step refused";
    EXPECT_TRUE(ui.allUsed()) << "the box that says the step still waits: " << shownMessages().toStdString();
    EXPECT_EQ(ctx.editor.cv_tabelle(70, 2), QStringLiteral("5")) << "the step taken over still waits";
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen) << "the table still waits";

    sim.setFault({});
    ui.answerMessage(Answer::Yes, text(30));
    ui.answerMessage(Answer::Yes, text(200));
    confirm();
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(628));
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded)
        << "the program stayed open after the table was written";
    EXPECT_EQ(decoderValue(70), 5) << "the decoder holds the step taken over";
}

// The taken-over speed table is written step by step as the table holds it. A step whose value no
// frame carries (a firmware-4 decoder shows its steps as 16-bit values) is named for that reason,
// not as a step the decoder refused, and nothing is sent for it.
TEST_F(HauptformSimTest, ASpeedStepNoFrameCarriesIsNamedAndNeverSent)
{
    // As the editor's take-over leaves steps 18 and 27.
    takeOverStep(ctx, 18, 50, StepScale::Steps);
    takeOverStep(ctx, 27, 300, StepScale::Steps);
    widgets.find<QPushButton>("Einzelne_speichern")->setText(captionText(ctx, 248));
    ui.answerMessage(Answer::Ok, text(715) + QStringLiteral("\r\nCV 71 ") + text(94));
    window.Einzelne_speichern_Click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(framesReceived(), QList<QByteArray>{cvFrame(80, 50)})
        << "only the step taken over that a frame carries is sent";
    EXPECT_EQ(decoderValue(80), 50) << "the decoder holds the step sent";
}

// Once write-all has brought a taken-over speed table into the decoder, the exit has nothing left
// to ask about.
TEST_F(HauptformSimTest, ExitAfterATakenOverTableWasWrittenAsksNothing)
{
    ctx.editor.fahrstufen_uebernommen = true;
    ctx.editor.cv_tabelle(80, 2) = QStringLiteral("50"); // as the editor's take-over leaves step 18
    ui.answerMessage(Answer::Yes, text(200));
    confirm();
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();
    ASSERT_EQ(decoderValue(80), 50);

    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// A line that falls silent during the writes stops them: one box names the time-out and every CV
// not written, nothing more is sent and no read follows; the values stay pending. In both modes.
TEST_F(HauptformSimTest, ALineThatDiesDuringTheWritesIsToldOnce)
{
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "confirmed");
        ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
        ctx.editor.cv_tabelle(60, 15) = QStringLiteral("13");
        useSilentModuleTimers(ctx.link);
        sim.clearRecords();
        sim.setFault({SimFault::Kind::Silence, "frame"});
        ui.messages.clear();
        readyWriteAll(direct);
        ui.answerMessage(Answer::Ok, text(233) + "\r\nCV 47, CV 60 " + text(870));
        window.Alle_speichern_Click();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages.size(), direct ? 1 : 2) << shownMessages().toStdString();
        const QList<QByteArray> writes{"%", "EWS", frame(47, 11)};
        const QList<QByteArray> readBack{"%", "ER"};
        EXPECT_EQ(sim.requests(), direct ? writes : readBack + writes);
        EXPECT_EQ(ctx.editor.cv_tabelle(47, 15), QStringLiteral("11"));
        EXPECT_EQ(ctx.editor.cv_tabelle(60, 15), QStringLiteral("13"));
        EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
        EXPECT_TRUE(widgets.Start->isEnabled());
        sim.setFault({});
    }
}

// After a line that died during write-all, the single-write button names the CV the fields show,
// and writes that CV with the value typed for it.
TEST_F(HauptformSimTest, AfterADeadLineTheSingleWriteNamesAndWritesTheShownCv)
{
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
    ctx.editor.cv_tabelle(60, 15) = QStringLiteral("13");
    window.selectCvIndex(2);
    const QString caption = captionText(ctx, 900) + QStringLiteral(" 3 ") + captionText(ctx, 901);
    ASSERT_EQ(singleWriteCaption(), caption);
    // The line dies before the first CV's frame.
    useSilentModuleTimers(ctx.link);
    sim.setFault({SimFault::Kind::Silence, "EWS"});
    ui.answerMessage(Answer::No, text(200));
    confirm();
    ui.answerMessage(Answer::Ok, text(233));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(singleWriteCaption(), caption);

    sim.setFault({});
    useAnsweringModuleTimers(ctx.link);
    sim.clearRecords();
    widgets.CV_Wert->setText(QStringLiteral("9"));
    window.Enter_Taste_Click();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 3  "));
    window.Einzelne_speichern_Click();
    EXPECT_EQ(sim.requests().mid(0, 3), (QList<QByteArray>{"%", "EWS", frame(3, 9)}));
    EXPECT_EQ(decoderValue(60), 0) << "nothing typed for CV60 reached it";
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// A write-all that the line stops leaves the editor on the CV the fields show, in both modes: the
// value box holds that CV's value and its rules are that CV's, not those of the CV tried last.
TEST_F(HauptformSimTest, AfterAStoppedWriteAllTheValueBoxIsTheShownCvs)
{
    window.selectCvIndex(51);
    const QString cv52 = ctx.editor.cv_tabelle(52, 2);
    SimFault silence{SimFault::Kind::Silence, "frame"};
    silence.cvs = {60};
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "confirmed");
        ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
        ctx.editor.cv_tabelle(60, 15) = QStringLiteral("13");
        useSilentModuleTimers(ctx.link);
        sim.setFault(silence);
        readyWriteAll(direct);
        if (direct)
            ui.answerMessage(Answer::Ok, QStringLiteral("CV 47  ") + text(297));
        ui.answerMessage(Answer::Ok, text(233) + "\r\nCV 60 " + text(94));
        window.Alle_speichern_Click();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ASSERT_EQ(decoderValue(47), 11);
        sim.setFault({});
        useAnsweringModuleTimers(ctx.link);

        EXPECT_EQ(widgets.CV_Wert->text(), cv52);
        ui.answerMessage(Answer::Ok, text(220));
        widgets.CV_Wert->setText(QStringLiteral("007"));
        EXPECT_TRUE(ui.allUsed()) << "the odd value is refused for CV52";
        EXPECT_EQ(widgets.CV_Wert->text(), cv52);
        ctx.editor.cv_tabelle(47, 2) = QStringLiteral("0");
    }
}

// After a read the highlighted line of the main list is the line of the CV the fields show.
TEST_F(HauptformSimTest, AfterAReadTheShownCvsLineIsHighlighted)
{
    ASSERT_EQ(ctx.editor.aktuelle_cv, 1);
    ASSERT_TRUE(widgets.List1->currentItem());
    EXPECT_TRUE(widgets.List1->currentItem()->text().startsWith(QStringLiteral("CV1 ")))
        << widgets.List1->currentItem()->text().toStdString();
}

TEST_F(HauptformSimTest, ARefusedValueKeepsItsMarkAfterTheClosingRead)
{
    window.selectCvIndex(46);
    ASSERT_EQ(ctx.editor.aktuelle_cv, 47);
    widgets.CV_Wert->setText(QStringLiteral("11"));
    window.Enter_Taste_Click();
    const auto markedLine = [this] {
        for (int i = 0; i < widgets.List1->count(); ++i) {
            if (widgets.List1->item(i)->text().startsWith(QStringLiteral("CV47 ")))
                return widgets.List1->item(i)->text();
        }
        return QString();
    };
    ASSERT_TRUE(markedLine().endsWith(QStringLiteral(" [11]"))) << markedLine().toStdString();

    sim.setFault({SimFault::Kind::Refusal, "frame"});
    ui.answerMessage(Answer::No, text(200));
    confirm();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 47"));
    ui.answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();

    EXPECT_EQ(sim.requests().count("ER"), 2) << "the read-back and the closing read";
    EXPECT_EQ(ctx.editor.cv_tabelle(47, 15), QStringLiteral("11"));
    EXPECT_TRUE(markedLine().endsWith(QStringLiteral(" [11]"))) << markedLine().toStdString();
}

// A single write that fails, at the identification or at its frame, is over before its box tells
// why: behind the box the write buttons already show the captions they keep.
TEST_F(HauptformSimTest, AFailedWriteGivesTheWriteButtonsTheirCaptionsBeforeItsBox)
{
    const struct
    {
        const char* name;
        SimFault fault;
        QString box;
    } cases[] = {
        {"no answer to the identification", {SimFault::Kind::Silence, {}}, text(233)},
        {"no answer to the frame", {SimFault::Kind::Silence, "frame"}, text(233)},
        {"the frame refused",
         {SimFault::Kind::Refusal, "frame"},
         text(83) + QStringLiteral("\r\nCV 1 ") + text(94)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.setFault({});
        window.selectCvIndex(0);
        typeValue(QStringLiteral("5"));
        sim.setFault(c.fault);
        QStringList behindTheBox;
        ui.answerMessage(Answer::Ok, c.box, [&] { behindTheBox = writeButtonCaptions(); });
        window.Einzelne_speichern_Click();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(behindTheBox,
                  (QStringList{captionText(ctx, 873), QStringLiteral("CV 1 in den Decoder speichern")}))
            << "the write buttons behind the box";
        EXPECT_EQ(widgets.Alle_speichern->text(), captionText(ctx, 873));
        EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
    }
}

// CV5 cannot be chosen before the decoder's generation is known, which the read tells: the refusal
// says so. The chooser goes back to the CV the fields show, and the write button writes that CV:
// never CV5 with another CV's value.
TEST_F(HauptformSimTest, ARefusedCvChoiceLeavesTheShownCvToBeWritten)
{
    reopenWithoutReading();
    window.selectCvIndex(2);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 5: ") + text(763));
    window.selectCvIndex(4);
    EXPECT_EQ(widgets.CV_Nummer->currentIndex(), 2);
    EXPECT_EQ(ctx.editor.aktuelle_cv, 3);
    EXPECT_TRUE(widgets.CV_Wert->isEnabled());

    widgets.CV_Wert->setText(QStringLiteral("9"));
    window.Enter_Taste_Click();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 3  "));
    window.Einzelne_speichern_Click();
    EXPECT_TRUE(sim.requests().contains(frame(3, 9))) << shownMessages().toStdString();
    EXPECT_FALSE(sim.requests().contains(frame(5, 9)));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// The reset writes CV59 with the value typed into its box, not the 3 the box offers.
TEST_F(HauptformSimTest, TheResetWritesTheTypedValueIntoCv59)
{
    ui.answerInput(QStringLiteral("5"));
    ui.answerMessage(Answer::Yes, text(88));
    ui.answerMessage(Answer::Ok, text(85));
    window.runMenuCommand(QStringLiteral("mnu_reset"));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests().mid(0, 3), (QList<QByteArray>{"%", "EWS", frame(59, 5)}));
}

// "c" on the read button writes any CV, the CV number typed cut to a whole one (12.7 is CV12);
// "C" is no such key.
TEST_F(HauptformSimTest, TheCKeyOnTheReadButtonWritesAnyCv)
{
    const auto pressOnStart = [this](const QString& text, Qt::KeyboardModifiers modifiers) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_C, modifiers, text);
        QCoreApplication::sendEvent(widgets.Start, &key);
    };
    pressOnStart(QStringLiteral("C"), Qt::ShiftModifier);
    EXPECT_TRUE(sim.requests().isEmpty());

    ui.answerInput(QStringLiteral("12.7")).answerInput(QStringLiteral("255"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 12  "));
    pressOnStart(QStringLiteral("c"), Qt::NoModifier);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests().mid(0, 3), (QList<QByteArray>{"%", "EWS", frame(12, 255)}));

    // A value that is no number is refused, never written as 0; one that no frame carries is
    // refused, never cut to fit one.
    for (const char* value : {"abc", "12,5", "255.6", "-3", "300"}) {
        SCOPED_TRACE(value);
        sim.clearRecords();
        ui.answerInput(QStringLiteral("12")).answerInput(QLatin1String(value));
        ui.answerMessage(Answer::Ok, text(191));
        pressOnStart(QStringLiteral("c"), Qt::NoModifier);
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_TRUE(sim.requests().isEmpty());
    }
}

// A vehicle list opened where the module was read before: the write-all button names the decoder.
TEST_F(HauptformSimTest, AnOpenedListNamesItsDeviceOnTheWriteAllButton)
{
    widgets.Alle_speichern->setText(captionText(ctx, 995));
    reopenWithoutReading();
    EXPECT_EQ(widgets.Alle_speichern->text(), captionText(ctx, 873));
}

// A list opened without reading the decoder knows nothing of the decoder's firmware generation;
// write-all learns it from the read-back and offers every edit the connected decoder takes.
TEST_F(HauptformSimTest, AListOpenedWithoutReadingTheDecoderWritesEveryEdit)
{
    reopenWithoutReading();
    const QString old47 = ctx.editor.cv_tabelle(47, 2);
    ctx.editor.cv_tabelle(5, 15) = QStringLiteral("200");
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
    const QStringList offered = writeAllWithoutSpeedSteps();

    EXPECT_EQ(offered, (QStringList{"CV5 Alt = 163 Neu = 200", "CV47 Alt = " + old47 + " Neu = 11"}));
    const QList<QByteArray> expected = {"%", "ER",  "%",           "EWS", frame(5, 200),
                                        "%", "EWS", frame(47, 11), "%",   "ER"};
    EXPECT_EQ(sim.requests(), expected);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// The decoder's CV47 changed after the list was saved. The value typed over the list's old value
// is the one offered against the decoder's and written; the list's old value never is.
TEST_F(HauptformSimTest, AValueTypedOverAnOpenedListIsWrittenNotTheListsOldValue)
{
    reopenWithoutReading();
    ASSERT_EQ(ctx.editor.cv_tabelle(47, 2), QStringLiteral("0"));
    QByteArray changed = sim.image();
    changed[positionOf(47) - 1] = 5;
    sim.setImage(changed);
    window.selectCvIndex(46);
    widgets.CV_Wert->setText(QStringLiteral("11"));
    window.Enter_Taste_Click();
    const QStringList offered = writeAllWithoutSpeedSteps();

    EXPECT_EQ(offered, QStringList{"CV47 Alt = 5 Neu = 11"});
    const QList<QByteArray> expected = {"%", "ER", "%", "EWS", frame(47, 11), "%", "ER"};
    EXPECT_EQ(sim.requests(), expected);
    EXPECT_EQ(decoderValue(47), 11);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// A list opened while the editor shows CV24 = 7: the bit boxes show the bits of the list's 144 that
// the value box now shows, so that bit 8 ticked makes 152, and the single write sends 152.
TEST_F(HauptformSimTest, TheBitBoxesShowTheValueOfAnOpenedList)
{
    registerListWindows(windows);
    const QString path = folder.filePath(QStringLiteral("cv24.mvr"));
    QByteArray image = sim.image();
    image[positionOf(24) - 1] = char(144);
    sim.setImage(image);
    window.Start_Click();
    ui.answerFile(path);
    window.runMenuCommand(QStringLiteral("mnu_save_as"));
    image[positionOf(24) - 1] = 7;
    sim.setImage(image);
    window.Start_Click();
    window.selectCvIndex(23);
    ASSERT_EQ(widgets.CV_Wert->text(), QStringLiteral("7"));
    ASSERT_EQ(tickedBits(), 7);

    ui.answerFile(path);
    window.runMenuCommand(QStringLiteral("mnu_open"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(widgets.CV_Wert->text(), QStringLiteral("144"));
    EXPECT_EQ(tickedBits(), 144);
    widgets.find<QCheckBox>("Check8")->click();
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("152"));

    window.Enter_Taste_Click();
    sim.clearRecords();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 24  ") + text(297));
    window.Einzelne_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests().mid(0, 3), (QList<QByteArray>{"%", "EWS", frame(24, 152)}));
}

// An opened list whose CV29 and CV48 have no value, and a CV3 that holds a word: the single write
// says for each why it writes nothing, and write-all offers none of them. Nothing of them reaches
// the decoder, as 0 or otherwise.
TEST_F(HauptformSimTest, CvsWithoutANumberAreNeverWritten)
{
    reopenWithListValues({{29, QString()}, {48, QString()}});
    ASSERT_TRUE(ctx.editor.cv_tabelle(29, 2).isEmpty());
    // No file that opens holds a word as a value: the table is given one.
    ctx.editor.cv_tabelle(3, 2) = QStringLiteral("world");

    for (const int cv : {3, 29, 48}) {
        window.selectCvIndex(cv - 1);
        ASSERT_EQ(ctx.editor.aktuelle_cv, cv);
        const QString noValue = QStringLiteral("CV%1 ").arg(cv) + text(712);
        ui.answerMessage(Answer::Ok, noValue);
        const qsizetype shown = ui.messages.size();
        window.Einzelne_speichern_Click();
        EXPECT_EQ(ui.messages.mid(shown), QStringList{noValue})
            << "the single write of CV" << cv << " says why it writes nothing";
    }
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_TRUE(sim.requests().isEmpty()) << "nothing of CV3, CV29 or CV48 reaches the decoder";

    const int old47 = decoderValue(47);
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
    const QStringList offered = writeAllWithoutSpeedSteps();
    EXPECT_EQ(offered, QStringList{QStringLiteral("CV47 Alt = %1 Neu = 11").arg(old47)});
    const QList<QByteArray> expected = {"%", "ER", "%", "EWS", frame(47, 11), "%", "ER"};
    EXPECT_EQ(sim.requests(), expected);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// A CV the opened list left without a value takes the number the user types for it: write-all
// offers it and writes it, and names nothing as left out.
TEST_F(HauptformSimTest, ANumberTypedForACvTheListLeftEmptyIsWritten)
{
    reopenWithListValues({{48, QString()}});
    ASSERT_TRUE(ctx.editor.cv_tabelle(48, 2).isEmpty());
    const int old48 = decoderValue(48);
    ASSERT_NE(old48, 6);
    window.selectCvIndex(47);
    widgets.CV_Wert->setText(QStringLiteral("6"));
    window.Enter_Taste_Click();
    ASSERT_EQ(ctx.editor.cv_tabelle(48, 15), QStringLiteral("6"));

    const QStringList offered = writeAllWithoutSpeedSteps();
    EXPECT_EQ(offered, QStringList{QStringLiteral("CV48 Alt = %1 Neu = 6").arg(old48)});
    const QList<QByteArray> expected = {"%", "ER", "%", "EWS", frame(48, 6), "%", "ER"};
    EXPECT_EQ(sim.requests(), expected);
    EXPECT_EQ(decoderValue(48), 6);
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// A number that no write frame carries is never cut to fit one, and a value never sent is never
// blamed on the decoder: the single write says why it writes nothing, write-all does not offer
// such a value and names it for that reason, in both modes, and says which of them the opened list
// keeps. CV99's negative halves open with a list; no list that opens holds the others, so the
// table is given them.
TEST_F(HauptformSimTest, ValuesNoFrameCarriesAreNamedAndNeverSent)
{
    reopenWithListValues({{99, QStringLiteral("-3,5")}});
    ASSERT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("-3,5"));
    ctx.editor.cv_tabelle(3, 2) = QStringLiteral("12,5");

    window.selectCvIndex(2);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV3 ") + text(714));
    window.Einzelne_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_TRUE(sim.requests().isEmpty()) << "12,5 is not written as 12";

    const int old47 = decoderValue(47);
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("11");
    ctx.editor.cv_tabelle(60, 15) = QStringLiteral("1,5");
    ui.answerMessage(Answer::No, text(200));
    QStringList offered;
    confirm(&offered);
    const QString report = text(715) + QStringLiteral("\r\nCV 3, CV 60, CV 99 ") + text(870) +
                           QStringLiteral("\r\n\r\n") + text(951) + QStringLiteral("\r\nCV 3, CV 99\r\n") +
                           text(952);
    ui.answerMessage(Answer::Ok, report);
    ui.answerMessage(Answer::Ok, text(628));
    ui.messages.clear();
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.value(1), report) << "the only reason named";
    EXPECT_EQ(offered, QStringList{QStringLiteral("CV47 Alt = %1 Neu = 11").arg(old47)});
    const QList<QByteArray> expected = {"%", "ER", "%", "EWS", frame(47, 11), "%", "ER"};
    EXPECT_EQ(sim.requests(), expected);

    sim.clearRecords();
    readyWriteAll(true);
    QStringList behindTheReport;
    ui.answerMessage(Answer::Ok, text(715) + QStringLiteral("\r\nCV 60 ") + text(94),
                     [&] { behindTheReport = writeButtonCaptions(); });
    ui.answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(behindTheReport, writeButtonCaptions()) << "nothing was sent, and nothing is being written";
    EXPECT_FALSE(sim.requests().contains("EWS")) << "1,5 is not written as 1";
    EXPECT_EQ(ctx.editor.cv_tabelle(60, 15), QStringLiteral("1,5"));
}

// A CV whose value no byte-sized box holds (CV99 below 0, read from image byte 157 above 152) is
// shown in the value box as the table holds it, not cut to 0, and its single write says why it
// writes nothing: a value nobody chose never reaches the decoder.
TEST_F(HauptformSimTest, TheValueBoxShowsWhatTheTableHoldsAndWritesNoValueCutToFit)
{
    QByteArray image = sim.image();
    image[157 - 1] = char(160);
    sim.setImage(image);
    window.Start_Click();
    ASSERT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("-4")) << shownMessages().toStdString();
    sim.clearRecords();

    window.selectCvIndex(99 - 1);
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("-4"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV99 ") + text(714));
    window.Einzelne_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_TRUE(sim.requests().isEmpty()) << "-4 is not written as 0";
    EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("-4"));
}

// The list belongs to the MV07 that was read; an MV05 answers in its place. One message says so,
// nothing reaches the MV05, and the values typed for the MV07 stay with its list.
TEST_F(HauptformSimTest, ValuesTypedForOneDecoderNeverReachAnother)
{
    window.selectCvIndex(2);
    widgets.CV_Wert->setText(QStringLiteral("9"));
    window.Enter_Taste_Click();
    ASSERT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
    sim.setFamily("15");
    sim.setImage(defaultImage("15"));
    const QString refusal =
        text(201) + "\r\n" + text(202) + " MV07\r\n\r\n" + text(206) + "\r\n\r\n" + text(215);
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        ui.answerMessage(Answer::Ok, refusal);
        window.Alle_speichern_Click();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.lastMessage(), refusal);
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"}) << "nothing read from it, nothing written";
        EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
        EXPECT_EQ(ctx.decoder.decoder_typ, kMv07);
        EXPECT_EQ(widgets.Alle_speichern->text(), captionText(ctx, 887));
        EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
        sim.clearRecords();
        ui.messages.clear();
    }

    // Reading the other decoder through the menu: what was typed for the first is no pending value
    // of the second, and write-all finds nothing to write into it.
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    ASSERT_EQ(ctx.decoder.decoder_typ, 1);
    EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QString());
    for (int row = 0; row < widgets.List1->count(); ++row)
        EXPECT_FALSE(widgets.List1->item(row)->text().contains(QLatin1Char('['))) << row;
    sim.clearRecords();
    ui.answerMessage(Answer::No, text(200))
        .answerMessage(Answer::Ok, text(199))
        .answerMessage(Answer::Ok, text(628) + "\r\n" + text(629));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_FALSE(sim.requests().contains("EWS")) << shownMessages().toStdString();
}

// The MV07 that was read gives way to an MV05. Whatever comes between (nothing, a read that fails
// at the image's check byte or waits for the image in vain, a single write) writes nothing into the
// MV05 and leaves the table the MV07's: write-all refuses the MV05 with one box naming both. Once
// the MV05 is read, what was typed for the MV07 is gone, and write-all has nothing to write into it.
TEST_F(HauptformSimTest, ValuesTypedForTheReadDecoderNeverReachOneConnectedLater)
{
    enum class Between
    {
        Nothing,
        DamagedRead,
        ImageTimeOut,
        SingleWrite,
    };
    const QString refusal =
        text(201) + "\r\n" + text(202) + " MV07\r\n\r\n" + text(206) + "\r\n\r\n" + text(215);
    const auto type = [this](int index, const QString& value) {
        window.selectCvIndex(index);
        widgets.CV_Wert->setText(value);
        window.Enter_Taste_Click();
    };
    const auto readFromMenu = [this](SimFault fault, const QString& message) {
        sim.setFault(fault);
        ui.answerMessage(Answer::Ok, message);
        window.runMenuCommand(QStringLiteral("mnu_read_all"));
        sim.setFault({});
    };
    const QByteArray mv07 = sim.image();
    for (const Between between :
         {Between::Nothing, Between::DamagedRead, Between::ImageTimeOut, Between::SingleWrite}) {
        SCOPED_TRACE(int(between));
        sim.setFamily("27");
        sim.setImage(mv07);
        window.Start_Click();
        ASSERT_EQ(ctx.decoder.decoder_typ, kMv07);
        type(2, QStringLiteral("9"));
        type(46, QStringLiteral("11"));
        ASSERT_EQ(ctx.editor.aktuelle_cv, 47);
        sim.setFamily("15");
        sim.setImage(defaultImage("15"));
        sim.clearRecords();
        ui.messages.clear();

        switch (between) {
        case Between::Nothing:
            break;
        case Between::DamagedRead:
            readFromMenu({SimFault::Kind::WrongCheckByte, "ER"}, text(273));
            break;
        case Between::ImageTimeOut:
            useSilentModuleTimers(ctx.link);
            readFromMenu({SimFault::Kind::Silence, "ER"}, text(233));
            useAnsweringModuleTimers(ctx.link);
            break;
        case Between::SingleWrite:
            ui.answerMessage(Answer::Ok, refusal);
            window.Einzelne_speichern_Click();
            EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"}) << "nothing after the identification";
            break;
        }
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ctx.decoder.decoder_typ, kMv07);
        expectRefusedAlone(refusal, [this] { window.Alle_speichern_Click(); });
        EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
        EXPECT_EQ(ctx.editor.cv_tabelle(47, 15), QStringLiteral("11"));

        window.runMenuCommand(QStringLiteral("mnu_read_all"));
        ASSERT_EQ(ctx.decoder.decoder_typ, 1);
        sim.clearRecords();
        // Nothing to offer: no confirmation list opens, the report comes at once.
        ui.answerMessage(Answer::No, text(200))
            .answerMessage(Answer::Ok, text(199))
            .answerMessage(Answer::Ok, text(628) + "\r\n" + text(629));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_FALSE(sim.requests().contains("EWS"));
        for (int cv = 1; cv <= 256; ++cv) {
            const QString pending = ctx.editor.cv_tabelle(cv, 15);
            EXPECT_TRUE(pending.isEmpty() || pending == ctx.editor.cv_tabelle(cv, 2)) << cv;
        }
        for (int row = 0; row < widgets.List1->count(); ++row)
            EXPECT_FALSE(widgets.List1->item(row)->text().contains(QLatin1Char('['))) << row;
    }
}

// A read-back whose image fails its check byte is a fault of the line, not another decoder: one
// box gives the reason and that nothing was written. Nothing is read, and the opened list stays
// on screen with its file.
TEST_F(HauptformSimTest, AReadBackFailingItsCheckByteIsToldOnceAndKeepsTheOpenedList)
{
    reopenWithoutReading();
    const QString path = ctx.editor.savedList.path;
    ctx.editor.cv_tabelle(3, 15) = QStringLiteral("9");
    const int lines = widgets.List1->count();
    ui.messages.clear();
    sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
    QString behindTheBox;
    ui.answerMessage(Answer::Ok, text(273) + "\r\n" + text(215),
                     [&] { behindTheBox = widgets.Alle_speichern->text(); });
    window.Alle_speichern_Click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.size(), 1) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER"}));
    EXPECT_EQ(widgets.List1->count(), lines);
    EXPECT_EQ(ctx.editor.savedList.path, path);
    EXPECT_TRUE(ctx.editor.savedList.opened);
    EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
    EXPECT_EQ(behindTheBox, captionText(ctx, 887)) << "the decoder is no longer being checked";
    EXPECT_EQ(widgets.Alle_speichern->text(), captionText(ctx, 887));
    EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
    EXPECT_TRUE(widgets.Start->isEnabled());
}

// The decoder read answers, but its image shows another memory layout than the list was made for:
// the box gives that reason instead of naming the same decoder twice.
TEST_F(HauptformSimTest, AReadBackOfAnotherLayoutNamesThatReason)
{
    QByteArray image = sim.image();
    image[2 - 1] = char(image[2 - 1] + 12); // the layout mark 184 instead of 172
    sim.setImage(image);
    ctx.editor.cv_tabelle(3, 15) = QStringLiteral("9");
    const QString refusal = text(201) + "\r\n" + text(985) + "\r\n\r\n" + text(215);
    ui.answerMessage(Answer::Ok, refusal);
    ui.answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.value(0), refusal);
    EXPECT_FALSE(sim.requests().contains("EWS"));
}

// The top speed step (image byte 1, shown as CV5) is the user's to set, and a decoder whose top step
// was changed is still the decoder read, of the same memory layout: write-all writes into it after
// the read, and from a list saved of it. (Another layout mark is still refused, above.)
TEST_F(HauptformSimTest, ATopSpeedStepTheUserSetLeavesTheDecoderConfirmed)
{
    registerListWindows(windows);
    int cv47 = 10;
    for (const int top : {255, 100}) {
        SCOPED_TRACE(top);
        writeSelected(5, top);
        ASSERT_EQ(quint8(sim.image().at(0)), top);
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        sim.clearRecords();
        ui.messages.clear();

        window.selectCvIndex(46);
        widgets.CV_Wert->setText(QString::number(++cv47));
        window.Enter_Taste_Click();
        const QStringList offered = writeAllWithoutSpeedSteps();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(offered,
                  QStringList{QStringLiteral("CV47 Alt = %1 Neu = %2").arg(cv47 == 11 ? 0 : 11).arg(cv47)});
        EXPECT_EQ(sim.requests().mid(0, 5), (QList<QByteArray>{"%", "ER", "%", "EWS", frame(47, cv47)}));
        EXPECT_EQ(decoderValue(47), cv47);
        sim.clearRecords();
        ui.messages.clear();
    }

    // The list saved of that decoder, opened without reading it, restores its values.
    reopenWithoutReading();
    ctx.editor.cv_tabelle(47, 15) = QStringLiteral("30");
    QByteArray changed = sim.image();
    changed[positionOf(47) - 1] = 5;
    sim.setImage(changed);
    const QStringList offered = writeAllWithoutSpeedSteps();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(offered, QStringList{"CV47 Alt = 5 Neu = 30"});
    EXPECT_EQ(sim.requests().mid(0, 5), (QList<QByteArray>{"%", "ER", "%", "EWS", frame(47, 30)}));
    EXPECT_EQ(decoderValue(47), 30);
}

// A line that does not answer is told once: no answer, nothing written. The typed value stays.
TEST_F(HauptformSimTest, ADeadLineDuringWriteAllIsToldOnce)
{
    ctx.editor.cv_tabelle(3, 15) = QStringLiteral("9");
    useSilentModuleTimers(ctx.link);
    sim.setFault({SimFault::Kind::Silence, {}});
    ui.answerMessage(Answer::Ok, text(233) + "\r\n" + text(215));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.size(), 1) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});

    // The adapter goes away: the same one message, with the system's reason.
    const QString device = folder.filePath(QStringLiteral("adapter"));
    ASSERT_TRUE(QFile::link(sim.devicePath(), device));
    port.emplace("ORDAVI_PORT", device);
    sim.stop();
    ASSERT_TRUE(QFile::remove(device));
    ui.messages.clear();
    ui.answerMessage(Answer::Ok, device + QStringLiteral(": "));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.size(), 1) << shownMessages().toStdString();
    EXPECT_TRUE(ui.lastMessage().endsWith("\r\n" + text(215))) << ui.lastMessage().toStdString();

    EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
    EXPECT_EQ(widgets.Alle_speichern->text(), captionText(ctx, 887));
    EXPECT_TRUE(widgets.Alle_speichern->isEnabled());
    EXPECT_TRUE(widgets.Start->isEnabled());
}

// A receiver module's list opened without reading the module: its CVs beyond the speed-step
// range and beyond CV159 are offered and written as well.
class ModuleSimTest : public HauptformSimTest
{
  protected:
    void SetUp() override
    {
        QByteArray image = defaultImage("80");
        image[192 - 1] = 1; // list version 1: the module's CVs beyond CV159 have a function
        startWindow("80", image);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_EQ(ctx.decoder.decoder_typ, 80);
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
        sim.clearRecords();
    }
};

TEST_F(ModuleSimTest, AListOpenedWithoutReadingTheModuleWritesEveryEdit)
{
    reopenWithoutReading();
    ASSERT_GE(ctx.editor.cv_anzahl, 165);
    ctx.editor.cv_tabelle(40, 15) = QStringLiteral("1");
    ctx.editor.cv_tabelle(80, 15) = QStringLiteral("2");
    ctx.editor.cv_tabelle(165, 15) = QStringLiteral("3");
    QStringList offered;
    confirm(&offered);
    ui.answerMessage(Answer::Ok, text(892));
    ui.answerMessage(Answer::Ok, text(893));
    window.Alle_speichern_Click();

    EXPECT_EQ(offered,
              (QStringList{"CV40 Alt = 0 Neu = 1", "CV80 Alt = 0 Neu = 2", "CV165 Alt = 0 Neu = 3"}));
    const std::pair<int, int> written[] = {{40, 1}, {80, 2}, {165, 3}};
    for (const auto& [cv, value] : written)
        EXPECT_TRUE(sim.requests().contains(frame(cv, value))) << cv;
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// A module's list opened without reading, and a vehicle decoder connected in the module's place:
// neither the single write nor write-all sends it anything, and the typed value stays.
TEST_F(ModuleSimTest, AnOpenedModuleListWritesNothingIntoAVehicleDecoder)
{
    reopenWithoutReading();
    sim.setFamily("27");
    sim.setImage(defaultImage("27"));
    const int index = widgets.CV_Nummer->findText(QStringLiteral("80"));
    ASSERT_GE(index, 0);
    window.selectCvIndex(index);
    ASSERT_EQ(ctx.editor.aktuelle_cv, 80);
    widgets.CV_Wert->setText(QStringLiteral("6"));
    window.Enter_Taste_Click();
    ASSERT_EQ(ctx.editor.cv_tabelle(80, 15), QStringLiteral("6"));
    ui.messages.clear();

    const QString refusal =
        text(201) + "\r\n" + text(202) + " MV-XT\r\n\r\n" + text(212) + "\r\n\r\n" + text(215);
    expectRefusedAlone(refusal, [this] { window.Einzelne_speichern_Click(); });

    // Write-all without its read-back writes as one series, which stops at the other decoder.
    sim.clearRecords();
    ui.messages.clear();
    widgets.Alle_speichern->setText(captionText(ctx, 886));
    ui.answerMessage(Answer::Ok, text(744));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
    EXPECT_EQ(ctx.editor.cv_tabelle(80, 15), QStringLiteral("6"));
}

// A module's list opened at a fresh start, without reading the module: the single-write button
// names the module, and the CVs beyond the start-up chooser's are refused with the reason.
TEST_F(ModuleSimTest, AListOpenedAtAFreshStartSaysWhyItsLaterCvsCannotBeChosen)
{
    reopenWithoutReading(true);
    EXPECT_EQ(singleWriteCaption(), captionText(ctx, 902) + QStringLiteral(" 1 ") + captionText(ctx, 903));
    ASSERT_GE(ctx.editor.cv_anzahl, 170);
    ASSERT_LT(widgets.CV_Nummer->count(), 165);
    for (const char* typed : {"165", "170"}) {
        ui.answerMessage(Answer::Ok, QStringLiteral("CV %1: ").arg(QLatin1String(typed)) + text(764));
        chooseCv(QLatin1String(typed));
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(widgets.CV_Nummer->currentText(), QStringLiteral("1"));
    }
    // A double-click on such a CV's line of the main list gives the same reason.
    const QList<QListWidgetItem*> line =
        widgets.List1->findItems(QStringLiteral("CV165"), Qt::MatchStartsWith);
    ASSERT_EQ(line.size(), 1);
    widgets.List1->setCurrentItem(line.first());
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 165: ") + text(764));
    window.List1_DblClick();
    EXPECT_TRUE(ui.allUsed()) << "double-click on the CV165 line: " << shownMessages().toStdString();
    EXPECT_EQ(widgets.CV_Nummer->currentText(), QStringLiteral("1"));
    // A number that no list of the module holds is not in its list, read or not.
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 250: ") + text(762));
    chooseCv(QStringLiteral("250"));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
}

// CV24 with 1 makes the module's single write bring CV98 along with bits 4 and 5 (16, 32) cleared,
// from the value typed for CV98: that value reaches the module, and then waits no more. Of a typed
// 21 the module gets 5, which its line shows without a mark.
TEST_F(ModuleSimTest, TheCv98WrittenAlongWithCv24IsTheOneTyped)
{
    const int cv98Byte = layouts::positionOf(layouts::Layout::Xt80, 98);
    const struct
    {
        int typed;
        int sent;
    } cases[] = {{5, 5}, {21, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const auto& [cv, value] : {std::pair{98, c.typed}, {24, 1}}) {
            window.selectCvIndex(cv - 1);
            widgets.CV_Wert->setText(QString::number(value));
            window.Enter_Taste_Click();
        }
        ASSERT_EQ(ctx.editor.cv_tabelle(98, 15), QString::number(c.typed)) << shownMessages().toStdString();
        sim.clearRecords();
        ui.answerMessage(Answer::Ok, QStringLiteral("CV 24  ") + text(891));
        ui.answerMessage(Answer::Ok, QStringLiteral("CV 98  ") + text(891));
        window.Einzelne_speichern_Click();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(sim.requests().mid(0, 6),
                  (QList<QByteArray>{"%", "EWS", frame(24, 1), "%", "EWS", frame(98, c.sent)}));
        EXPECT_EQ(quint8(sim.image().at(cv98Byte - 1)), c.sent);
        EXPECT_EQ(markedValues(*widgets.List1, text(301)), CvValues{});
        const QList<QListWidgetItem*> line =
            widgets.List1->findItems(QStringLiteral("CV98 "), Qt::MatchStartsWith);
        ASSERT_EQ(line.size(), 1);
        EXPECT_EQ(line.first()->text(), QStringLiteral("CV98 = %1").arg(c.sent));
    }
}

// A module's list opened where a vehicle decoder was read before: the write-all button names the
// module, as after the module's own read.
TEST_F(ModuleSimTest, AnOpenedListNamesItsDeviceOnTheWriteAllButton)
{
    widgets.Alle_speichern->setText(captionText(ctx, 873));
    reopenWithoutReading();
    EXPECT_EQ(widgets.Alle_speichern->text(), captionText(ctx, 995));
}

// A module whose start and return positions (CV40 and CV41 both 8) do not suit its two-way
// turnout (CV39 = 2).
class UnfitTurnoutSimTest : public HauptformSimTest
{
  protected:
    void SetUp() override
    {
        startWindow("80", ImageBuilder(80).listenVersion(1).cv(39, 2).cv(40, 8).cv(41, 8).data());
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_EQ(ctx.editor.cv_tabelle(40, 2), QStringLiteral("8"));
        sim.clearRecords();
    }

    // Writes `edits` with write-all, cancelling the `rounds` pairs of corrections it is to offer;
    // returns the correction windows that opened.
    QStringList writeAllCancellingCorrections(const QList<std::pair<int, int>>& edits, int rounds)
    {
        for (const auto& [cv, value] : edits)
            ctx.editor.cv_tabelle(cv, 15) = QString::number(value);
        confirm();
        QStringList corrections;
        const auto cancel = [&corrections](QDialog& dialog) {
            corrections << dialog.objectName();
            dynamic_cast<KorrekturDialog&>(dialog).Command2_Click();
            return int(QDialog::Rejected);
        };
        for (int round = 0; round < rounds; ++round) {
            ui.answerMessage(Answer::Ok, text(178)).onModal(cancel);
            ui.answerMessage(Answer::Ok, text(179)).onModal(cancel);
        }
        ui.answerMessage(Answer::Ok, text(892));
        ui.answerMessage(Answer::Ok, text(893));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages.size(), 2 * rounds + 2) << shownMessages().toStdString();
        return corrections;
    }

    // The frames behind the write requests.
    QList<QByteArray> writtenFrames() const
    {
        QList<QByteArray> frames;
        const QList<QByteArray> requests = sim.requests();
        for (qsizetype i = 1; i < requests.size(); ++i) {
            if (requests[i - 1] == "EWS")
                frames << requests[i];
        }
        return frames;
    }
};

// Write-all checks the turnout after every CV it writes: each correction the user cancels is asked
// once, not again after each later CV.
TEST_F(UnfitTurnoutSimTest, WriteAllAsksEachTurnoutCorrectionOnce)
{
    EXPECT_EQ(writeAllCancellingCorrections({{45, 9}, {50, 51}, {80, 2}, {120, 7}}, 1),
              (QStringList{"Korrektur40", "Korrektur41"}));
    EXPECT_EQ(writtenFrames(), (QList<QByteArray>{frame(45, 9), frame(50, 51), frame(80, 2), frame(120, 7)}));
}

// A turnout type written by the same write-all is a new question for the positions.
TEST_F(UnfitTurnoutSimTest, WriteAllAsksAgainForTheTurnoutTypeItWrites)
{
    EXPECT_EQ(writeAllCancellingCorrections({{35, 5}, {39, 4}, {50, 51}}, 2),
              (QStringList{"Korrektur40", "Korrektur41", "Korrektur40", "Korrektur41"}));
    EXPECT_EQ(writtenFrames(), (QList<QByteArray>{frame(35, 5), frame(39, 4), frame(50, 51)}));
}

// An MV07 of the first firmware (the simulator's default image, firmware generation 3): its list ends
// at CV159, although the memory holds bytes where later firmware keeps CV160 and up.
class FirstFirmwareSimTest : public HauptformSimTest
{
  protected:
    void SetUp() override
    {
        QByteArray image = defaultImage("27");
        image[positionOf(162) - 1] = 55;
        image[positionOf(165) - 1] = 77;
        read(image);
    }
};

// Leaving out the speed steps leaves out nothing else: the user's edits are written, and no CV that
// the decoder's read-back gives no value is touched.
TEST_F(FirstFirmwareSimTest, WriteAllWithoutSpeedStepsWritesTheEditsOnly)
{
    ASSERT_EQ(ctx.decoder.firmware_nr, 0);
    ASSERT_EQ(ctx.decoder.decoder_sublevel, 3);
    ctx.editor.cv_tabelle(3, 15) = QStringLiteral("9");
    ctx.editor.cv_tabelle(5, 15) = QStringLiteral("200");
    ctx.editor.cv_tabelle(80, 15) = QStringLiteral("50");
    const QStringList offered = writeAllWithoutSpeedSteps();

    EXPECT_EQ(offered, (QStringList{"CV3 Alt = 0 Neu = 9", "CV5 Alt = 163 Neu = 200"}));
    const QList<QByteArray> expected = {"%", "ER",  "%",           "EWS", frame(3, 9),
                                        "%", "EWS", frame(5, 200), "%",   "ER"};
    EXPECT_EQ(sim.requests(), expected);
    EXPECT_EQ(decoderValue(3), 9);
    EXPECT_EQ(decoderValue(5), 200);
    EXPECT_EQ(decoderValue(162), 55);
    EXPECT_EQ(decoderValue(165), 77);
}

// On the receiver module the write-all button names the module, as the single write does: after
// the read, after a single write and after a write-all whose confirmation was cancelled.
TEST_F(SimulatedDecoderWindow, TheModulesWriteAllButtonNamesTheModule)
{
    startWindow("80",
                ImageBuilder(80).listenVersion(1).byte(478, 42).byte(479, 1).byte(480, 2).cv(50, 51).data());
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    const QString moduleCaption = captionText(ctx, 995);
    EXPECT_EQ(widgets.Alle_speichern->text(), moduleCaption);

    window.selectCvIndex(49);
    ASSERT_EQ(ctx.editor.aktuelle_cv, 50);
    widgets.CV_Wert->setText(QStringLiteral("52"));
    window.Enter_Taste_Click();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 50  "));
    window.Einzelne_speichern_Click();
    EXPECT_EQ(widgets.Alle_speichern->text(), moduleCaption);

    ctx.editor.cv_tabelle(50, 15) = QStringLiteral("53");
    ui.onModal([](QDialog& dialog) {
        dynamic_cast<CV_Abfrage&>(dialog).Command4_Click();
        return int(QDialog::Rejected);
    });
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(widgets.Alle_speichern->text(), moduleCaption);
    EXPECT_NE(moduleCaption, captionText(ctx, 873));
    // The caption of the read-back names the module too.
    EXPECT_EQ(window.writeAllCaption(captionText(ctx, 262)), captionText(ctx, 996));
}

} // namespace
