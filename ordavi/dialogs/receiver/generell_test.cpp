/*
 * Checks GenerellModel alone and the Generell window against a recorded receiver link. Model tests
 * feed CV texts to load and follow the box through the choices. Window tests set CV98, CV100 and
 * CV39, queue the expected message texts with their answers, and call the handlers. They then
 * compare the link's log of writes and pauses and the result. Here message number n reads as "M"
 * followed by n.
 */
#include "dialogs/receiver/generell.h"
#include "dialogs/receiver/generell_model.h"
#include "dialogs/receiver/receiver_test_support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

TEST(GenerellModel, LoadShowsTheBitsOfCv98)
{
    const struct
    {
        const char* cv98;
        int evaluation; // -1 none, 0 No_Function, 1 to 5 Wert0
        int returnOption;
        bool servoOff;
        const char* box;
        int mode;
    } cases[] = {
        {"", 0, 0, false, "0", 0},      {"0", 0, 0, false, "0", 0},    {"32", -1, 1, false, "32", 0},
        {"6", 2, 0, false, "6", 2},     {"1", 1, 0, false, "1", 1},    {"9", 1, 0, false, "9", 1},
        {"144", 5, 0, true, "144", 16}, {"96", -1, 1, false, "96", 0}, {"160", -1, 1, true, "160", 0},
        {"junk", 0, 0, false, "0", 0},
    };
    for (const auto& c : cases) {
        GenerellModel model;
        model.load(QLatin1String(c.cv98), QStringLiteral("0"));
        EXPECT_EQ(model.evaluation(), c.evaluation) << c.cv98;
        EXPECT_EQ(model.returnOption(), c.returnOption) << c.cv98;
        EXPECT_EQ(model.servoOff(), c.servoOff) << c.cv98;
        EXPECT_EQ(model.box(), QLatin1String(c.box)) << c.cv98;
        EXPECT_EQ(model.mode(), c.mode) << c.cv98;
    }
}

TEST(GenerellModel, ChoicesRebuildTheValue)
{
    GenerellModel model;
    model.load(QStringLiteral("6"), {});
    // Loaded 6 with return 2 gives 70; option 3 then drops the loaded 2 and 4 and sets 4, which
    // gives 68.
    model.chooseReturn(2);
    EXPECT_EQ(model.box(), QStringLiteral("70"));
    model.chooseEvaluation(3);
    EXPECT_EQ(model.box(), QStringLiteral("68"));
    EXPECT_EQ(model.mode(), 4);

    model.load(QStringLiteral("6"), {});
    model.chooseEvaluation(3);
    EXPECT_EQ(model.box(), QStringLiteral("4"));

    // A loaded value keeps the bits of a group until a choice in it: 1 + 2 + 32.
    model.load(QStringLiteral("35"), {});
    model.chooseReturn(2);
    // 3 from the low bits plus 64; servo off then adds 128 and removes it again.
    EXPECT_EQ(model.box(), QStringLiteral("67"));
    model.toggleServoOff();
    EXPECT_EQ(model.box(), QStringLiteral("195"));
    model.toggleServoOff();
    EXPECT_EQ(model.box(), QStringLiteral("67"));

    // Loaded with the light function (16) and the servo off: a return choice keeps both.
    model.load(QStringLiteral("144"), {});
    model.chooseReturn(1);
    EXPECT_EQ(model.box(), QStringLiteral("176"));
}

TEST(GenerellModel, NoFunctionClearsEverythingThatIsShown)
{
    GenerellModel model;
    model.load(QStringLiteral("160"), {});
    model.chooseNoFunction();
    EXPECT_EQ(model.box(), QStringLiteral("0"));
    EXPECT_EQ(model.returnOption(), 0);
    EXPECT_FALSE(model.servoOff());
    EXPECT_EQ(model.evaluation(), GenerellModel::kNoFunction);
    // After No_Function, servo off starts from 0, so one toggle gives 128.
    model.toggleServoOff();
    EXPECT_EQ(model.box(), QStringLiteral("128"));
    EXPECT_TRUE(model.servoOff());
}

TEST(GenerellModel, BatteryTestIsBit16OfCv100)
{
    // Only bit 16 of CV100 counts, and empty reads as off.
    for (const auto& [cv100, on] : {std::pair{"16", true}, {"17", true}, {"15", false}, {"", false}}) {
        GenerellModel model;
        model.load(QStringLiteral("0"), QLatin1String(cv100));
        EXPECT_EQ(model.batteryTest(), on) << cv100;
    }
}

TEST(GenerellModel, TurnoutNoticeByCv39)
{
    for (const auto& [cv39, notice] :
         {std::pair{"0", 141}, {"", 141}, {"2", 142}, {"3", 143}, {"4", 144}, {"1", 0}, {"5", 0}}) {
        EXPECT_EQ(turnoutTypeNotice(QLatin1String(cv39)), notice) << cv39;
    }
}

class GenerellWindow : public ReceiverTest
{
  protected:
    std::unique_ptr<Generell> open(const char* cv98, const char* cv100, const char* cv39 = "3")
    {
        setCv(98, QLatin1String(cv98));
        setCv(100, QLatin1String(cv100));
        setCv(39, QLatin1String(cv39));
        // The recorder's link logs each write as "w<cv>=<value>" and each pause as "p<seconds>".
        return std::make_unique<Generell>(ctx, recorder.link(ctx), Generell::Help{});
    }
};

TEST_F(GenerellWindow, ShowsTheLoadedValueAndTheBatteryTest)
{
    auto w = open("144", "16");
    EXPECT_TRUE(w->Wert0[5]->isChecked());
    EXPECT_TRUE(w->NU_128->isChecked());
    EXPECT_FALSE(w->No_Function->isChecked());
    EXPECT_EQ(w->CV98->text(), QStringLiteral("144"));
    EXPECT_TRUE(w->Wert2->isChecked());
    EXPECT_EQ(w->Wert2->text(), QStringLiteral("M577 M578"));
    EXPECT_FALSE(w->Wert0[1]->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Wert0[4]->isVisibleTo(w.get()));

    auto off = open("32", "0");
    EXPECT_EQ(off->Wert2->text(), QStringLiteral("M577"));
    EXPECT_TRUE(off->Wert1[1]->isChecked());
    EXPECT_FALSE(off->No_Function->isChecked());
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(off->Wert0[k]->isChecked()) << k;
}

TEST_F(GenerellWindow, SaveWritesCv98AndClearsCv100OutsideTheLightFunction)
{
    auto w = open("6", "0");
    // CV100 is 0, so no question comes; CV39 "3" brings notice 143, which is answered Ok.
    ui.answerMessage(Answer::Ok, QStringLiteral("M143"));
    bool heldDuringWrites = true;
    // Runs on each write: Command1 must be disabled every time.
    recorder.duringWrite = [&] { heldDuringWrites = heldDuringWrites && !w->Command1->isEnabled(); };
    w->Command1_Click();

    // Option 2 is not the light function, so CV100 is cleared after the pause.
    EXPECT_EQ(recorder.log, (QStringList{"w98=6", "p0.1", "w100=0"}));
    EXPECT_EQ(recorder.quiet, (QList<bool>{true, true}));
    EXPECT_TRUE(heldDuringWrites);
    // The quiet state ends when saving ends.
    EXPECT_FALSE(ctx.link.ohne_meldung);
    EXPECT_EQ(w->result().cancelled, false);
    EXPECT_EQ(w->result().value, 2);
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(GenerellWindow, LightFunctionLeavesCv100AndAsksNothing)
{
    // CV100 = 16 raises no question under the light function, and CV39 "5" raises no notice.
    auto w = open("144", "16", "5");
    w->Command1_Click();
    EXPECT_EQ(recorder.log, (QStringList{"w98=144", "p0.1"}));
    EXPECT_EQ(w->result().value, 16);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(GenerellWindow, QuestionWhileCv100IsSetAndItsNo)
{
    auto w = open("6", "5");
    // Option 3 with CV100 = 5 raises the question; answering No writes nothing and returns mode 0,
    // not cancelled.
    w->Wert0_Click(3);
    ui.answerMessage(Answer::No, QStringLiteral("M138\r\nM139\r\n\r\nM140"));
    w->Command1_Click();
    EXPECT_TRUE(recorder.log.isEmpty());
    // No opens no editor and is no cancel: the module is read again.
    EXPECT_EQ(w->result().cancelled, false);
    EXPECT_EQ(w->result().value, 0);

    auto yes = open("6", "5", "0");
    // After Yes, notice 141 follows for CV39 "0"; writes() lists the writes without the pause.
    ui.answerMessage(Answer::Yes).answerMessage(Answer::Ok, QStringLiteral("M141"));
    yes->Command1_Click();
    EXPECT_EQ(recorder.writes(), (QStringList{"w98=6", "w100=0"}));
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(GenerellWindow, ClicksBuildTheWrittenValue)
{
    // CV39 "7" has no notice and CV100 is 0, so saving shows no message.
    auto w = open("160", "0", "7");
    w->No_Function_Click();
    EXPECT_EQ(w->CV98->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->Wert1[1]->isChecked());
    EXPECT_FALSE(w->NU_128->isChecked());
    w->NU_128_Click();
    w->Wert1_Click(2);
    // Servo off gives 128 and return 2 gives 192; option 2 then gives 2 + 64 + 128 = 194.
    w->Wert0_Click(2);
    EXPECT_EQ(w->CV98->text(), QStringLiteral("194"));
    w->Command1_Click();
    EXPECT_EQ(recorder.writes(), (QStringList{"w98=194", "w100=0"}));
    EXPECT_EQ(w->result().value, 2);
}

TEST_F(GenerellWindow, CancelAndCloseWriteNothingAndOpenNoEditor)
{
    auto w = open("0", "0");
    w->Wert0_Click(2);
    w->Command2_Click();
    EXPECT_TRUE(w->result().cancelled);
    EXPECT_EQ(w->result().value, 0);

    auto closed = open("0", "0");
    closed->Wert0_Click(3);
    // Closing the window is not a cancel, and in both cases nothing is written.
    closed->reject();
    EXPECT_FALSE(closed->result().cancelled);
    EXPECT_EQ(closed->result().value, 0);
    EXPECT_TRUE(recorder.log.isEmpty());
}

} // namespace
