/*
 * Tests the light-reaction window, class Servo, against the receiver fixture. Each test stores CV
 * values, opens a window on a recording link and checks three things: the ticks and boxes it
 * shows, how clicks rewrite CV100, CV96 and the command boxes, and which writes and pauses a save
 * sends, in order. Messages are answered in the order queued with answerMessage, and allUsed
 * checks that every queued answer was taken. Module generation matters: xt_version 1 with byte477
 * 0 gives a shorter command list and no continuous boxes.
 */
#include "dialogs/receiver/information_model.h"
#include "dialogs/receiver/light_reaction_model.h"
#include "dialogs/receiver/receiver_test_support.h"
#include "dialogs/receiver/servo.h"
#include "tests/support/list_ends.h"
#include "tests/support/shown_window.h"
#include "texts/language_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for the light-reaction window. The helpers turn the window's check states into strings
// of '0' and '1' so that whole rows compare at once.
class LightReaction : public ReceiverTest
{
  protected:
    // CV100, CV99, CV96 and CV172 to CV176.
    void setValues(const char* cv100, const char* cv99, const char* cv96, std::array<const char*, 5> commands)
    {
        setCv(100, QLatin1String(cv100));
        setCv(99, QLatin1String(cv99));
        setCv(96, QLatin1String(cv96));
        for (int k = 0; k < 5; ++k)
            setCv(172 + k, QLatin1String(commands[std::size_t(k)]));
    }

    // Each call builds a new window from the CVs as they stand, so setValues must come before it.
    // Writes and pauses go to the recorder, not to a module.
    std::unique_ptr<Servo> open() { return std::make_unique<Servo>(ctx, recorder.link(ctx), Servo::Help{}); }

    // Ticks of the light-state, transistor and direction boxes of rows 1 to 5, as "10010".
    static QString ticks(const std::array<QCheckBox*, 11>& boxes, int first)
    {
        // With first 1 this reads boxes 1 to 5 (the transistors), with first 6 boxes 6 to 10 (the
        // directions); index 0 of the eleven is not read.
        QString text;
        for (int k = first; k < first + 5; ++k)
            text += boxes[std::size_t(k)]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }
    static QString lights(const Servo& w)
    {
        // The light states are Wert0[1] to Wert0[5]; index 0 is not read.
        QString text;
        for (int k = 1; k <= 5; ++k)
            text += w.Wert0[std::size_t(k)]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }

    // The writes of a save after the first eight (CV39 to CV41, CV96, CV100, CV172 to CV174):
    // CV175, CV176, CV99, CV98 and the cleared evaluation.
    static QStringList clearedTail()
    {
        // Ranges 111–118, 140–170, 101–108 and 120–127 give 8 + 31 + 8 + 8 = 55 zero writes.
        // Together with the 12 writes before them, a save has 67 writes.
        QStringList tail;
        for (const auto& [first, last] : {std::pair{111, 118}, {140, 170}, {101, 108}, {120, 127}}) {
            for (int cv = first; cv <= last; ++cv)
                tail << QStringLiteral("w%1=0").arg(cv);
        }
        return tail;
    }
};

TEST_F(LightReaction, LoadMirrorsTheLightStatesTransistorsAndDirections)
{
    // Worked case: CV100 145 = 128 + 16 + 1 shows rows 1 and 5 lit and is not "no function". CV96
    // 48 = 32 + 16 keeps only row 5's bit 16, so its box reads 16. CV99 5 = 1 + 4 ticks
    // transistors 1 and 3, and CV96 3 = 1 + 2 ticks directions 1 and 2. Empty CVs show as 0. CV100
    // 128 alone lights nothing yet is not "no function".
    const struct
    {
        const char* cv100;
        const char* cv99;
        const char* cv96;
        bool noFunction;
        const char* lights;
        const char* transistors;
        const char* directions;
        const char* cv100Box;
        const char* cv99Box;
        const char* cv96Box;
    } cases[] = {
        {"0", "5", "3", true, "00000", "10100", "11000", "0", "5", "3"},
        {"", "", "", true, "00000", "00000", "00000", "0", "0", "0"},
        {"128", "0", "0", false, "00000", "00000", "00000", "128", "0", "0"},
        {"145", "16", "48", false, "10001", "00001", "00001", "145", "16", "16"},
    };
    for (const auto& c : cases) {
        setValues(c.cv100, c.cv99, c.cv96, {"0", "0", "0", "0", "0"});
        // A new window per case, so nothing carries over from the one before.
        auto w = open();
        EXPECT_EQ(w->No_Function->isChecked(), c.noFunction) << c.cv100;
        EXPECT_EQ(lights(*w), QLatin1String(c.lights)) << c.cv100;
        EXPECT_EQ(ticks(w->Check, 1), QLatin1String(c.transistors)) << c.cv100;
        EXPECT_EQ(ticks(w->Check, 6), QLatin1String(c.directions)) << c.cv100;
        EXPECT_EQ(w->CV100->text(), QLatin1String(c.cv100Box)) << c.cv100;
        EXPECT_EQ(w->CV99->text(), QLatin1String(c.cv99Box)) << c.cv100;
        EXPECT_EQ(w->CV96->text(), QLatin1String(c.cv96Box)) << c.cv100;
    }
}

TEST_F(LightReaction, LightClicksSumTheBoxWithoutTheCommandBit)
{
    // 145 = 128 + 16 + 1 with every command 0. Clicking row 2 adds bit 2 and drops 128, giving 16
    // + 2 + 1 = 19. Turning rows 1, 2 and 5 off then leaves 0.
    setValues("145", "0", "1", {"0", "0", "0", "0", "0"});
    auto w = open();
    w->Wert0[2]->click();
    EXPECT_EQ(w->CV100->text(), QStringLiteral("19"));
    for (int k : {1, 2, 5})
        w->Wert0[std::size_t(k)]->click();
    // The last light state off: no function, which also clears the directions.
    EXPECT_TRUE(w->No_Function->isChecked());
    EXPECT_EQ(w->CV100->text(), QStringLiteral("0"));
    EXPECT_EQ(w->CV96->text(), QStringLiteral("0"));
    EXPECT_EQ(ticks(w->Check, 6), QStringLiteral("00000"));

    setValues("5", "0", "0", {"0", "0", "0", "0", "0"});
    // CV100 5 lights rows 1 and 3; ticking No_Function turns both off and writes 0.
    auto other = open();
    other->No_Function->click();
    EXPECT_TRUE(other->No_Function->isChecked());
    EXPECT_EQ(lights(*other), QStringLiteral("00000"));
    EXPECT_EQ(other->CV100->text(), QStringLiteral("0"));
}

TEST_F(LightReaction, CommandListsAndTheirBoxes)
{
    setValues("1", "0", "0", {"0", "130", "0", "133", "0"});
    // Opening this window takes one queued message.
    ui.answerMessage(Answer::Ok, QStringLiteral("M95\r\n\r\nM159\r\nM156"));
    ctx.decoder.xt_version = 2;
    ctx.decoder.xt_byte477 = 1;
    auto w = open();
    EXPECT_TRUE(ui.allUsed());
    // Version 2 with byte477 set: 71 entries, the last indented.
    EXPECT_EQ(w->Combo1[0]->count(), 71);
    EXPECT_EQ(w->Combo1[0]->itemText(70), QStringLiteral("    C990"));
    // Stored 130 shows as command 2 and 133 as 5; only row 4 comes out continuous.
    EXPECT_EQ(w->commandBox(2)->text(), QStringLiteral("2"));
    EXPECT_EQ(w->commandBox(4)->text(), QStringLiteral("5"));
    EXPECT_FALSE(w->continuousBox(2)->isChecked());
    EXPECT_TRUE(w->continuousBox(4)->isChecked());
    EXPECT_TRUE(w->continuousBox(4)->isVisibleTo(w.get()));

    // A command above 0 sets bit 128; back to 0 everywhere clears it.
    w->Combo1[0]->setCurrentIndex(7);
    // Index 7 in row 1 adds bit 128: 1 becomes 129. Rows 3 and 5 already hold 0, so zeroing rows
    // 1, 2 and 4 takes it back to 1.
    w->Combo1_Click(0);
    EXPECT_EQ(w->CV100->text(), QStringLiteral("129"));
    for (int k : {1, 2, 4}) {
        w->Combo1[std::size_t(k - 1)]->setCurrentIndex(0);
        w->Combo1_Click(k - 1);
    }
    EXPECT_EQ(w->CV100->text(), QStringLiteral("1"));

    // A typed command outside the list is refused and the box keeps its command.
    w->commandBox(3)->setText(QStringLiteral("71"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M191"));
    // 71 is refused with message 191 and the box reverts to its 0. The 70 typed next is taken and
    // selects list entry 70.
    w->Command_Change(3);
    EXPECT_EQ(w->commandBox(3)->text(), QStringLiteral("0"));
    w->commandBox(3)->setText(QStringLiteral("70"));
    w->Command_Change(3);
    EXPECT_EQ(w->Combo1[2]->currentIndex(), 70);
    EXPECT_TRUE(ui.allUsed());
}

// Ticking the continuous box of a row while another one is ticked names the row's CV.
TEST_F(LightReaction, EachRowNamesItsCvInTheExclusivityMessage)
{
    setValues("1", "0", "0", {"0", "0", "0", "0", "0"});
    ctx.decoder.xt_version = 2;
    ctx.decoder.xt_byte477 = 1;
    auto w = open();
    // Texts 155 and 157 to 160 name rows 1 to 5. Each pass ticks another row first, so ticking row
    // k raises the message and clears that row. Unticking k afterwards leaves the next pass
    // starting with nothing ticked.
    const int rowTexts[] = {155, 157, 158, 159, 160};
    for (int k = 1; k <= 5; ++k) {
        const int other = k == 1 ? 2 : 1;
        w->continuousBox(other)->click();
        ui.answerMessage(Answer::Ok, QStringLiteral("M95\r\n\r\nM%1\r\nM156").arg(rowTexts[k - 1]));
        w->continuousBox(k)->click();
        EXPECT_TRUE(ui.allUsed()) << "row " << k;
        EXPECT_FALSE(w->continuousBox(other)->isChecked()) << "row " << k;
        w->continuousBox(k)->click();
    }
    EXPECT_EQ(ui.messages.size(), 5);
}

TEST_F(LightReaction, OlderModulesHideTheContinuousBoxesAndOfferNoCommands69And70)
{
    // Command 72 has no entry: no selection, and it is written back as it was, with bit 128.
    setValues("1", "0", "0", {"200", "0", "0", "0", "0"});
    // Version 1 with byte477 0: 69 entries, so there is no entry for command 72 (200 − 128).
    ctx.decoder.xt_version = 1;
    ctx.decoder.xt_byte477 = 0;
    auto w = open();
    EXPECT_EQ(w->Combo1[0]->count(), 69);
    EXPECT_EQ(w->Combo1[0]->currentIndex(), -1);
    EXPECT_EQ(w->commandBox(1)->text(), QStringLiteral("72"));
    EXPECT_FALSE(w->continuousBox(1)->isVisibleTo(w.get()));
    ui.answerMessage(Answer::Ok);
    w->Command1_Click();
    // The sixth write, after CV39 to CV41, CV96 and CV100, is CV172.
    EXPECT_EQ(recorder.writes().mid(5, 1), QStringList{"w172=200"});
}

TEST_F(LightReaction, SaveWritesTheSixtySevenCvsInOrder)
{
    // The command 130 is above 0, so CV100 19 is saved as 19 + 128 = 147. CV98 90 is saved as 80,
    // its upper four bits.
    setValues("19", "2", "1", {"0", "130", "5", "0", ""});
    setCv(98, QStringLiteral("90"));
    ctx.decoder.xt_version = 2;
    auto w = open();
    // The empty CV176 reads 0 once the window is open.
    EXPECT_EQ(ctx.editor.cv_tabelle(176, 2), QStringLiteral("0"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M150\r\nM151\r\nM152\r\nM153\r\n\r\nM154"));
    w->Command1_Click();

    QStringList expected{"w39=3",    "w40=4",  "w41=4",  "w96=1",  "w100=147", "w172=0",
                         "w173=130", "w174=5", "w175=0", "w176=0", "w99=2",    "w98=80"};
    expected += clearedTail();
    EXPECT_EQ(recorder.writes(), expected);
    ASSERT_EQ(recorder.writes().size(), 67);
    // No pause behind the three turnout writes, one behind every other write.
    EXPECT_EQ(recorder.log.mid(0, 4), (QStringList{"w39=3", "w40=4", "w41=4", "w96=1"}));
    // 67 writes less the three turnout writes give 64 pauses.
    EXPECT_EQ(recorder.log.count(QStringLiteral("p0.1")), 64);
    EXPECT_EQ(lastOf(recorder.log), QStringLiteral("p0.1"));
    EXPECT_EQ(recorder.quiet, QList<bool>(67, true));
    EXPECT_FALSE(ctx.link.ohne_meldung);
    EXPECT_FALSE(w->result().cancelled);
    // The last message the save shows is 290.
    EXPECT_EQ(ui.lastRequest().title, QStringLiteral("M290"));
}

// Ctrl+S with a command number the box refuses stops after message 191: nothing is written, the
// window stays open with the old number, and a number the box takes is saved on the next Ctrl+S.
TEST_F(LightReaction, CtrlSWithARefusedCommandNumberSavesNothing)
{
    setValues("1", "0", "0", {"0", "0", "0", "0", "0"});
    auto w = open();
    w->show();
    w->activateWindow();
    // Key clicks reach only the focused box of the active window, so the test waits for activation
    // first.
    ASSERT_TRUE(waitUntilActive(w.get()));
    QLineEdit* box = w->commandBox(1);
    const auto typeAndSave = [&](const char* typed) {
        box->setFocus();
        // Selecting all lets the typed number replace the box's text instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(typed));
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    };

    ui.answerMessage(Answer::Ok, QStringLiteral("M191"));
    typeAndSave("71");
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(recorder.log.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("0"));

    ui.answerMessage(Answer::Ok, QStringLiteral("M150\r\nM151\r\nM152\r\nM153\r\n\r\nM154"));
    typeAndSave("5");
    EXPECT_TRUE(ui.allUsed());
    // Writes 4 and 5 are CV100 and CV172: command 5 sets bit 128 on CV100 1.
    EXPECT_EQ(recorder.writes().mid(4, 2), (QStringList{"w100=129", "w172=5"}));
    EXPECT_FALSE(w->isVisible());
}

// CV98 keeps its upper four bits: of the value typed for it where a number waits, else of its
// current value.
TEST_F(LightReaction, NoFunctionSavesZerosWithoutAsking)
{
    // The editor table's column 15 holds what was typed for CV98. The stored 47 gives 48 when the
    // typed text is empty or not a number, and the typed 160 gives 176.
    for (const auto& [typed, cv98] : {std::pair{"", "w98=48"}, {"160", "w98=176"}, {"abc", "w98=48"}}) {
        SCOPED_TRACE(typed);
        recorder.log.clear();
        setValues("0", "3", "0", {"0", "0", "7", "0", "0"});
        setCv(98, QStringLiteral("47"));
        ctx.editor.cv_tabelle(98, 15) = QLatin1String(typed);
        auto w = open();
        w->Command1_Click();
        EXPECT_TRUE(ui.messages.isEmpty());
        const QStringList writes = recorder.writes();
        // Skips the three turnout writes. Every light CV goes out 0, while CV174 keeps its command
        // 7.
        EXPECT_EQ(writes.mid(3, 9), (QStringList{"w96=0", "w100=0", "w172=0", "w173=0", "w174=7", "w175=0",
                                                 "w176=0", "w99=0", QLatin1String(cv98)}));
    }
}

// Cancel in the save question goes back to the window with the ticks as they were; saving again
// and answering OK writes them.
TEST_F(LightReaction, CancelInTheQuestionOrTheCancelButtonWritesNothing)
{
    setValues("0", "0", "0", {"0", "0", "5", "0", "0"});
    auto w = open();
    w->show();
    // Rows 2 (light) and 2 (transistor) are ticked next, so the save that goes through writes
    // CV100 128 + 2 = 130 with CV96 still 0.
    w->No_Function->click(); // no function off again: CV100 = 128 from the command alone
    w->Wert0[2]->click();
    w->Check[2]->click();
    const QString lightTicks = lights(*w);
    const QString transistorTicks = ticks(w->Check, 1);
    ui.answerMessage(Answer::Cancel, QStringLiteral("M150"));
    // The Cancel answer to message 150 leaves the window open with its ticks unchanged.
    w->Command1_Click();
    EXPECT_TRUE(recorder.log.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(lights(*w), lightTicks);
    EXPECT_EQ(ticks(w->Check, 1), transistorTicks);
    EXPECT_FALSE(w->No_Function->isChecked());

    ui.answerMessage(Answer::Ok, QStringLiteral("M150"));
    w->Command1_Click();
    EXPECT_EQ(recorder.writes().mid(3, 3), (QStringList{"w96=0", "w100=130", "w172=0"}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->result().cancelled);

    recorder.log.clear();
    auto cancelled = open();
    // The Cancel button hands back "cancelled" and writes nothing.
    cancelled->Command2_Click();
    EXPECT_TRUE(cancelled->result().cancelled);
    EXPECT_TRUE(recorder.log.isEmpty());
}

TEST_F(LightReaction, EachRowNamesThePositionItsLightStateTakesAndTheOtherOne)
{
    auto w = open();
    // Row 1's second line is Label2[0]; rows 2 to 5 use Label2[2] to Label2[5]. Rows 2 and 5 take
    // position 3 first, the others position 1.
    const QStringList secondLines{w->Label2[0]->text(), w->Label2[2]->text(), w->Label2[3]->text(),
                                  w->Label2[4]->text(), w->Label2[5]->text()};
    EXPECT_EQ(secondLines, (QStringList{"C528", "C529", "C528", "C528", "C529"}));
}

// The light-function window and the module information word a light state's servo position alike.
TEST_F(LightReaction, TheWindowAndTheModuleInformationAgreeOnEachRowsPosition)
{
    // Real English texts are loaded so the full sentences compare.
    loadLanguageFiles(ctx, QStringLiteral("English"));
    const struct
    {
        int row;
        const char* cv100;
        const char* secondLine;
        const char* information;
    } rows[] = {
        {1, "1", "- Servo to position 1 (CV31), other position 3 (CV33)",
         "Left indicator: servo to position 1 (CV31)"},
        {2, "2", "- Servo to position 3 (CV33), other position 1 (CV31)",
         "Right indicator: servo to position 3 (CV33)"},
        {3, "4", "- Servo to position 1 (CV31), other position 3 (CV33)",
         "Hazard lights: servo to position 1 (CV31)"},
        {4, "8", "- Servo to position 1 (CV31), other position 3 (CV33)",
         "Front flashers: servo to position 1 (CV31)"},
        {5, "16", "- Servo to position 3 (CV33), other position 1 (CV31)",
         "Battery warning: servo to position 3 (CV33)"},
    };
    // The window is opened once. Only the information rows are computed again after each CV100
    // change, with CV100 set to that row's single bit: 1, 2, 4, 8 or 16.
    auto w = open();
    for (const auto& r : rows) {
        EXPECT_EQ(w->Label2[std::size_t(r.row == 1 ? 0 : r.row)]->text(), QString::fromUtf8(r.secondLine))
            << r.row;
        setCv(100, QLatin1String(r.cv100));
        const QList<InformationRow> information = informationRows(ctx);
        ASSERT_GE(information.size(), 2) << r.row;
        EXPECT_EQ(information[1].label, QString::fromUtf8(r.information)) << r.row;
    }
}

} // namespace
