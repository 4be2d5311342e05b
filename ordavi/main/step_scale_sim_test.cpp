// A speed table goes only to a decoder that keeps its steps in the scale the table was made in: an
// MV07 or MV08 of firmware 4 keeps speed values, every other firmware steps. Each series that writes
// steps measures the decoder connected before its first frame; where the scales differ it sends
// none of them, says why in one box (write-all: in its report), and the steps still wait. The
// simulator's image and the frames it received are the truth each row checks.
#include "lists/list_windows.h"
#include "tests/support/write_path_window.h"

#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <ostream>

namespace {

// An MV07 as the simulator holds it: firmware variant (image byte 73) and its speed steps, step k
// in image byte 57 - 2k (1 to 27) and step 28 in byte 1, the same on both firmwares; firmware 4
// drives by the word table behind them, scaled to its top step in byte 795.
QByteArray mv07(int firmware, int stepBase)
{
    QByteArray image = defaultImage("27");
    image[73 - 1] = char(firmware);
    image[795 - 1] = char(163);
    for (int step = 1; step <= 27; ++step)
        image[57 - 2 * step - 1] = char(stepBase + step);
    return image;
}

// What the program knows when the table is written, and which decoder is connected then.
enum class State
{
    Firmware4ReadThen3,        // a firmware-4 MV07 read, a firmware-3 one connected in its place
    StandardListAfter4Then3,   // the same, and the MV07 standard list loaded after the read
    List3Over4,                // a firmware-3 MV07's list opened over the firmware-4 one connected
    List4Over3,                // a firmware-4 MV07's list opened over the firmware-3 one connected
    Firmware4Read,             // a firmware-4 MV07 read and still connected
    Firmware3Read,             // a firmware-3 MV07 read and still connected
    List3OverItsOwnAfter4Read, // a firmware-4 MV07 read, then the connected firmware-3 one's list
};

// How the steps are written.
enum class Action
{
    TableWrite,     // the editor's standard curve taken over, then the button "write speed steps"
    TableDirect,    // the curve taken over, then write-all in its direct mode
    TableConfirmed, // the curve taken over, then write-all with the speed steps included
    TypedDirect,    // step 11 (CV87) = 99 typed in the main window, then write-all directly
    ListConfirmed,  // no table: write-all of the list's own steps, the speed steps included
};

struct Row
{
    const char* name;
    State state;
    Action action;
    const char* editor; // the editor the speed-step menu opens; none for the actions without one
    bool sent;
};

const Row kRows[] = {
    {"Read4Connected3Write", State::Firmware4ReadThen3, Action::TableWrite, "FahrstufenF5", false},
    {"Read4Connected3Direct", State::Firmware4ReadThen3, Action::TableDirect, "FahrstufenF5", false},
    {"Read4Connected3Confirmed", State::Firmware4ReadThen3, Action::TableConfirmed, "FahrstufenF5", false},
    {"Read4Connected3Typed", State::Firmware4ReadThen3, Action::TypedDirect, nullptr, false},
    {"StandardList4Connected3Write", State::StandardListAfter4Then3, Action::TableWrite, "FahrstufenF5",
     false},
    {"List3Over4Write", State::List3Over4, Action::TableWrite, "Fahrstufen", false},
    {"List3Over4Direct", State::List3Over4, Action::TableDirect, "Fahrstufen", false},
    {"List3Over4Typed", State::List3Over4, Action::TypedDirect, nullptr, false},
    {"List3Over4Confirmed", State::List3Over4, Action::ListConfirmed, nullptr, false},
    {"List4Over3Write", State::List4Over3, Action::TableWrite, "FahrstufenF5", false},
    // The decoder the table was made for takes it.
    {"Read4Write", State::Firmware4Read, Action::TableWrite, "FahrstufenF5", true},
    {"Read4Confirmed", State::Firmware4Read, Action::TableConfirmed, "FahrstufenF5", true},
    {"Read3Write", State::Firmware3Read, Action::TableWrite, "Fahrstufen", true},
    {"Read3Typed", State::Firmware3Read, Action::TypedDirect, nullptr, true},
    {"OwnList3After4Write", State::List3OverItsOwnAfter4Read, Action::TableWrite, "Fahrstufen", true},
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

QByteArray frame(int cv, int value)
{
    return QByteArray(1, char(cv - 1)) + char(value) + char((cv - 1 + value) % 256);
}

class StepScaleWrites : public WritePathWindow, public testing::WithParamInterface<Row>
{
  protected:
    const Row& row() const { return GetParam(); }

    void start(const QByteArray& image)
    {
        startWindow("27", image);
        registerListWindows(windows);
        registerDrivingWindows(windows);
    }
    // Opens the saved list `path` over the table, as the table's list.
    void openListOver(const QString& path)
    {
        openSavedList(path);
        ASSERT_TRUE(ctx.editor.savedList.opened) << shownMessages().toStdString();
    }
    // The list of a decoder of `firmware` whose steps are `stepBase` + k, saved and opened while
    // the decoder `connected` is connected, read before it.
    void openListOf(int firmware, int stepBase, const QByteArray& connected)
    {
        const QString path = folder.filePath(QStringLiteral("listed.mvr"));
        start(mv07(firmware, stepBase));
        ASSERT_NO_FATAL_FAILURE(readDecoder());
        saveListAs(path);
        sim.setImage(connected);
        ASSERT_NO_FATAL_FAILURE(readDecoder());
        ASSERT_NO_FATAL_FAILURE(openListOver(path));
    }

    // The decoder connected when the steps are written.
    QByteArray connected_;

    void enterState()
    {
        switch (row().state) {
        case State::Firmware4ReadThen3:
            start(mv07(4, 30));
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            // No step of it holds the value the curve gives the same step.
            connected_ = mv07(3, 60);
            break;
        case State::StandardListAfter4Then3:
            start(mv07(4, 30));
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            window.runMenuCommand(QStringLiteral("mnu_MV07"));
            ASSERT_EQ(ctx.decoder.firmware_nr, 4);
            connected_ = mv07(3, 60);
            break;
        case State::List3Over4:
            connected_ = mv07(4, 50);
            ASSERT_NO_FATAL_FAILURE(openListOf(3, 30, connected_));
            break;
        case State::List4Over3:
            connected_ = mv07(3, 50);
            ASSERT_NO_FATAL_FAILURE(openListOf(4, 30, connected_));
            break;
        case State::Firmware4Read:
            connected_ = mv07(4, 50);
            start(connected_);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            break;
        case State::Firmware3Read:
            connected_ = mv07(3, 50);
            start(connected_);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            break;
        case State::List3OverItsOwnAfter4Read: {
            const QString path = folder.filePath(QStringLiteral("own.mvr"));
            connected_ = mv07(3, 50);
            start(connected_);
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            saveListAs(path);
            sim.setImage(mv07(4, 30));
            ASSERT_NO_FATAL_FAILURE(readDecoder());
            sim.setImage(connected_);
            ASSERT_NO_FATAL_FAILURE(openListOver(path));
            break;
        }
        }
        sim.setImage(connected_);
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ui.messages.clear();
    }

    // The standard curve of the editor the speed-step menu opens, taken over.
    void takeOverCurve()
    {
        QString opened;
        ui.onModal([&opened](QDialog& dialog) {
            opened = dialog.objectName();
            auto* editor = dynamic_cast<SpeedTableWindow*>(&dialog);
            if (editor) {
                editor->generate(Curve::Standard);
                editor->Uebernehmen_Click();
            }
            return dialog.result();
        });
        window.runMenuCommand(QStringLiteral("mnu_fahrstufen"));
        ASSERT_EQ(opened, QLatin1String(row().editor)) << "the editor of the firmware the table is made for";
        ASSERT_TRUE(ctx.editor.fahrstufen_uebernommen) << "the curve was taken over";
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    }

    QString refusalReport(const QList<int>& cvs) const
    {
        QStringList names;
        for (const int cv : cvs)
            names << QStringLiteral("CV %1").arg(cv);
        return text(918) + QStringLiteral("\r\n") + names.join(QStringLiteral(", ")) + QLatin1Char(' ') +
               text(cvs.size() > 1 ? 870 : 94);
    }
    static QList<int> allSteps()
    {
        QList<int> cvs;
        for (int cv = 70; cv <= 97; ++cv)
            cvs << cv;
        return cvs;
    }

    // The step bytes of the simulator's image, steps 1 to 27.
    QByteArray stepBytes() const
    {
        QByteArray steps;
        for (int step = 1; step <= 27; ++step)
            steps += sim.image().at(57 - 2 * step - 1);
        return steps;
    }

    // The frames that wrote a speed step.
    QList<QByteArray> stepFrames() const
    {
        QList<QByteArray> frames;
        for (const QByteArray& frame : framesReceived()) {
            if (frame.size() == 3 && quint8(frame[0]) >= 69 && quint8(frame[0]) <= 96)
                frames << frame;
        }
        return frames;
    }

    QStringList tableSteps() const
    {
        QStringList steps;
        for (int cv = 97; cv >= 70; --cv)
            steps << ctx.editor.cv_tabelle(cv, 2);
        return steps;
    }
    QStringList listLines() const
    {
        QStringList lines;
        for (int line = 0; line < widgets.List1->count(); ++line)
            lines << widgets.List1->item(line)->text();
        return lines;
    }

    const QString readAgain = text(628) + QStringLiteral("\r\n") + text(629);
};

TEST_P(StepScaleWrites, OnlyTheDecoderOfTheTablesScaleTakesIt)
{
    ASSERT_NO_FATAL_FAILURE(enterState());
    const bool table = row().editor != nullptr;
    if (table) {
        ASSERT_NO_FATAL_FAILURE(takeOverCurve());
    }
    if (row().action == Action::TypedDirect) {
        ASSERT_NO_FATAL_FAILURE(type(87, 99));
    }
    const QStringList tableShown = listLines();
    const QStringList stepsWaiting = tableSteps();
    const QByteArray before = stepBytes();
    sim.clearRecords();

    switch (row().action) {
    case Action::TableWrite:
        if (row().sent) {
            ui.answerMessage(Answer::Ok, text(198));
        } else {
            // One box: why, and every step of the table, step 1 first.
            QList<int> steps = allSteps();
            std::reverse(steps.begin(), steps.end());
            ui.answerMessage(Answer::Ok, refusalReport(steps));
        }
        widgets.find<QPushButton>("Einzelne_speichern")->click();
        break;
    case Action::TableDirect:
    case Action::TypedDirect:
        if (row().sent)
            ui.answerMessage(Answer::Ok, QStringLiteral("CV 87  ") + text(297));
        ui.answerMessage(Answer::Ok,
                         row().sent ? text(198) : refusalReport(table ? allSteps() : QList<int>{87}));
        ui.answerMessage(Answer::Ok, readAgain);
        widgets.Alle_speichern->setText(captionText(ctx, 886));
        widgets.Alle_speichern->click();
        break;
    case Action::TableConfirmed:
        ui.answerMessage(Answer::Yes, text(200));
        if (row().sent) {
            confirmAll();
            ui.answerMessage(Answer::Ok, text(198));
        } else {
            ui.answerMessage(Answer::Ok, refusalReport(allSteps()));
        }
        ui.answerMessage(Answer::Ok, readAgain);
        widgets.Alle_speichern->click();
        break;
    case Action::ListConfirmed: {
        // The list's other values differ from the decoder's too, and are offered; its own steps are
        // refused, and the list keeps them.
        ui.answerMessage(Answer::Yes, text(200));
        QStringList offered;
        confirmAll(&offered);
        QStringList names;
        for (const int cv : allSteps())
            names << QStringLiteral("CV %1").arg(cv);
        ui.answerMessage(Answer::Ok, refusalReport(allSteps()) + QStringLiteral("\r\n\r\n") + text(951) +
                                         QStringLiteral("\r\n") + names.join(QStringLiteral(", ")) +
                                         QStringLiteral("\r\n") + text(952));
        ui.answerMessage(Answer::Ok, readAgain);
        widgets.Alle_speichern->click();
        for (const QString& line : offered) {
            EXPECT_FALSE(
                QRegularExpression(QStringLiteral("^CV ?(7\\d|8\\d|9[0-7])\\b")).match(line).hasMatch())
                << "a step of the list offered to a decoder of the other scale: " << line.toStdString();
        }
        break;
    }
    }
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();

    if (row().sent) {
        const QList<QByteArray> sent = stepFrames();
        EXPECT_FALSE(sent.isEmpty()) << "the decoder of the table's scale took its steps";
        EXPECT_NE(stepBytes(), before) << "the decoder holds the steps written";
        if (table) {
            EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen) << "the table was written";
        }
        // The firmware-4 standard curve as its editor takes it over: 10 for step 1 up to 80.
        if (row().action == Action::TableWrite && row().state == State::Firmware4Read) {
            EXPECT_EQ(sent.value(0), frame(97, 10)) << "step 1 of the firmware-4 curve goes first";
            EXPECT_EQ(sent.value(sent.size() - 1), frame(70, 80))
                << "step 28 of the firmware-4 curve goes last";
        }
        return;
    }
    // Nothing of the steps went out: the measure, or the read-back, is all the wire saw of them.
    EXPECT_EQ(stepFrames(), QList<QByteArray>{}) << "a step went to a decoder of the other scale";
    EXPECT_EQ(stepBytes(), before) << "the decoder's steps changed";
    if (row().action == Action::TableWrite) {
        EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER"})) << "the measure alone, before any frame";
        EXPECT_EQ(widgets.find<QPushButton>("Einzelne_speichern")->text(), captionText(ctx, 248))
            << "the button still writes the table";
    }
    if (table) {
        EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen) << "the table still waits";
        EXPECT_EQ(tableSteps(), stepsWaiting) << "the table's steps are kept as taken over";
    }
    // Without a read after it, the main list shows the table as it did.
    if (row().action == Action::TableWrite) {
        EXPECT_EQ(listLines(), tableShown) << "the main list still shows the table";
    }
    if (row().action == Action::TypedDirect) {
        EXPECT_EQ(ctx.editor.cv_tabelle(87, 15), QStringLiteral("99")) << "the step typed still waits";
        EXPECT_EQ(markedValues(*widgets.List1, text(301)), (CvValues{{87, 99}}))
            << "the step typed is marked";
    }
    // The refusal ends the write: write-all, pressed next, runs, and refuses the table in its turn.
    if (row().action == Action::TableWrite) {
        ui.messages.clear();
        ui.answerMessage(Answer::Ok, refusalReport(allSteps()));
        ui.answerMessage(Answer::Ok, readAgain);
        widgets.Alle_speichern->setText(captionText(ctx, 886));
        widgets.Alle_speichern->click();
        EXPECT_TRUE(ui.allUsed()) << "write-all does nothing after the refused table: "
                                  << shownMessages().toStdString();
        EXPECT_EQ(stepFrames(), QList<QByteArray>{}) << "write-all sent a step of the other scale";
    }
}

// A measure before the table that gets no image sends none of the table: one report names why and
// every step, and the table still waits.
using StepScaleMeasure = WritePathWindow;

TEST_F(StepScaleMeasure, FailingBeforeTheTableSendsNoneOfIt)
{
    readForPaths("27", mv07(3, 50));
    registerListWindows(windows);
    ASSERT_TRUE(takeOverStandardCurve());
    const QStringList lines = [this] {
        QStringList shown;
        for (int line = 0; line < widgets.List1->count(); ++line)
            shown << widgets.List1->item(line)->text();
        return shown;
    }();
    sim.clearRecords();
    useSilentModuleTimers(ctx.link);
    sim.setFault({SimFault::Kind::Silence, "ER"});
    QStringList steps;
    for (int cv = 97; cv >= 70; --cv)
        steps << QStringLiteral("CV %1").arg(cv);
    ui.answerMessage(Answer::Ok, text(233) + QStringLiteral("\r\n") + steps.join(QStringLiteral(", ")) +
                                     QLatin1Char(' ') + text(870));
    widgets.find<QPushButton>("Einzelne_speichern")->click();
    EXPECT_TRUE(ui.allUsed()) << "the one report of the failed measure: " << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER"}))
        << "nothing of the table after the failed measure";
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen) << "the table still waits";
    ASSERT_GE(widgets.List1->count(), 2) << "the main list lost its lines";
    EXPECT_EQ(widgets.List1->item(1)->text(), lines.value(1)) << "step 1's line still shows the table";
}

INSTANTIATE_TEST_SUITE_P(StateByAction, StepScaleWrites, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
