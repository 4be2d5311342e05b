// Ending the program while a speed table taken over waits to be written: the exit that offers to
// write it ends the program only once the table is in the decoder.
#include "tests/support/write_path_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <functional>
#include <ostream>

namespace {

// The standard curve of the speed-step editor on the scale that ends at 168, step 1 first.
constexpr int kStandard168[28] = {45,  50,  54,  59,  63,  68,  72,  77,  81,  86,  91,  95,  100, 104,
                                  109, 113, 118, 122, 127, 132, 136, 141, 145, 150, 154, 159, 163, 168};

// A way the user ends the program: the exit command or the main window's close box; true when the
// program ended.
struct Ending
{
    const char* name;
    std::function<bool(Hauptform&)> end;
};

const Ending kEndings[] = {
    {"Exit",
     [](Hauptform& window) {
         auto* exit = window.findChild<QAction*>(QStringLiteral("mnu_exit"));
         if (!exit) {
             ADD_FAILURE() << "the main window has no exit command";
             return false;
         }
         try {
             exit->trigger();
         } catch (const ProgramEnded&) {
             return true;
         }
         return false;
     }},
    {"CloseBox",
     [](Hauptform& window) {
         QCloseEvent event;
         try {
             QCoreApplication::sendEvent(&window, &event);
         } catch (const ProgramEnded&) {
             return true;
         }
         EXPECT_FALSE(event.isAccepted()) << "the window closed without ending the program";
         return false;
     }},
};

// An MV07 read, whose speed table the user has taken over in the speed-step editor: its standard
// curve waits to be written.
class ExitWithTable : public WritePathWindow, public testing::WithParamInterface<Ending>
{
  public:
    void SetUp() override
    {
        readForPaths("27", pathImage("27"));
        ASSERT_TRUE(takeOverStandardCurve()) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        sim.clearRecords();
        ui.messages.clear();
    }

    // The value of `cv` as the simulated decoder holds it.
    int decoderValue(int cv) const
    {
        return quint8(sim.image().at(layouts::positionOf(layouts::Layout::OneKilobyte, cv) - 1));
    }

    // The table still waits: in the table and on its step lines.
    void expectTableWaiting() const
    {
        EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen) << "the table still waits";
        for (int step = 1; step <= 28; ++step) {
            EXPECT_EQ(ctx.editor.cv_tabelle(98 - step, 2), QString::number(kStandard168[step - 1]))
                << "step " << step << " of the table still waits";
        }
        const QListWidgetItem* step1 = widgets.List1->item(1);
        EXPECT_EQ(step1 ? step1->text() : QString(), QStringLiteral("Fahrstufe  1 = 45"))
            << "step 1's line still shows the table";
    }

    QString exitQuestion() const { return text(30) + QStringLiteral("\r\n\r\n") + text(31); }
    // The box that keeps the program open: the table is not in the decoder, none of its steps.
    QString stillWaiting() const
    {
        QStringList steps;
        for (int cv = 97; cv >= 70; --cv)
            steps << QStringLiteral("CV %1").arg(cv);
        return text(882) + QStringLiteral("\r\n") + steps.join(QStringLiteral(", ")) +
               QStringLiteral("\r\n") + text(920);
    }

    // Ends the program the way of the case; true when it ended.
    bool end() { return GetParam().end(window); }
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

// Yes to writing the changed CVs, then the default No to the speed steps: nothing is written, and
// the program stays open with the table waiting, saying so.
TEST_P(ExitWithTable, StepsLeftOutKeepTheProgramOpen)
{
    ui.answerMessage(Answer::Yes, exitQuestion());
    ui.answerMessage(Answer::No, text(200));
    ui.answerMessage(Answer::Ok, text(199));
    ui.answerMessage(Answer::Ok, text(628));
    ui.answerMessage(Answer::Ok, stillWaiting());
    EXPECT_FALSE(end()) << "the program ended with the table unwritten: " << shownMessages().toStdString();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.size(), 5) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER", "%", "ER"}))
        << "the read-back, and the read the box announces; nothing written";
    expectTableWaiting();
}

// Yes to both: the table goes into the decoder, and then the program ends.
TEST_P(ExitWithTable, TheTableWrittenEndsTheProgram)
{
    ui.answerMessage(Answer::Yes, exitQuestion());
    ui.answerMessage(Answer::Yes, text(200));
    confirmAll();
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(628));
    EXPECT_TRUE(end()) << "the program stayed open after the table was written: "
                       << shownMessages().toStdString();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    for (int step = 1; step <= 28; ++step) {
        const int cv = 98 - step;
        EXPECT_TRUE(sim.requests().contains(cvFrame(cv, kStandard168[step - 1])))
            << "the table's CV" << cv << " was sent";
        EXPECT_EQ(decoderValue(cv), kStandard168[step - 1]) << "the decoder holds the table's CV" << cv;
    }
}

// A read-back before the writes that gets no answer writes nothing: the program stays open with the
// table waiting.
TEST_P(ExitWithTable, AFailedReadBackKeepsTheProgramOpen)
{
    useSilentModuleTimers(ctx.link);
    sim.setFault({SimFault::Kind::Silence, "ER"});
    ui.answerMessage(Answer::Yes, exitQuestion());
    ui.answerMessage(Answer::Ok, text(233));
    ui.answerMessage(Answer::Ok, stillWaiting());
    EXPECT_FALSE(end()) << "the program ended with the table unwritten: " << shownMessages().toStdString();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(framesReceived(), QList<QByteArray>{}) << "nothing was written";
    expectTableWaiting();
}

INSTANTIATE_TEST_SUITE_P(Endings, ExitWithTable, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

} // namespace
