/*
 * Checks the receiver presets against a recording link and a scripted UI, where message n reads
 * "M<n>". Each menu name must write a CV list spelled out here by hand, in order, with the writes
 * of the battery-test answer in front. Writes are 0.1 s apart and the run ends with a pause and a
 * read. Other cases check which boxes appear, with which texts, buttons, defaults and titles. They
 * also check that Cancel in the warning or the confirmation leaves the log empty, and how
 * unreadable CV42 and CV39 values are treated.
 */
#include "dialogs/receiver/receiver_presets.h"
#include "dialogs/receiver/receiver_test_support.h"
#include "tests/support/list_ends.h"

#include <map>

namespace {

// "cv=value" for each CV from first to last at 0.
QStringList zeros(int first, int last)
{
    QStringList writes;
    for (int cv = first; cv <= last; ++cv)
        writes << QStringLiteral("%1=0").arg(cv);
    return writes;
}

// The write lists of the presets as the receiver menu defines them.
const std::map<QString, QStringList>& writeLists()
{
    // The lists are written out rather than built from the preset data, so a wrong number in a
    // preset shows up as a mismatch; a class preset's evaluation byte is CV120 + class, so class
    // 12 gives "132=17".
    static const std::map<QString, QStringList> lists{
        {"mnu_Pre_Licht1", {"39=3", "40=4", "41=4", "96=0", "98=48", "99=1", "100=1"}},
        {"mnu_Pre_Licht2", {"39=3", "40=4", "41=4", "96=0", "98=48", "99=2", "100=2"}},
        {"mnu_Pre_Licht3", {"39=3", "40=4", "41=4", "96=0", "98=48", "99=4", "100=4"}},
        {"mnu_Pre_Licht4", {"39=3", "40=4", "41=4", "96=0", "98=48", "99=8", "100=8"}},
        {"mnu_Pre_Licht5", {"39=3", "40=4", "41=4", "96=0", "98=48", "99=16", "100=16"}},
        {"mnu_Pre_Gattung3", {"96=0", "98=34", "99=0", "101=12", "132=17"}},
        {"mnu_Pre_Gattung1", {"96=0", "98=66", "99=0", "101=14", "134=17"}},
        {"mnu_Pre_Gattung2", {"96=0", "98=66", "99=0", "101=15", "135=17"}},
        {"mnu_Pre_Fahrzeug1",
         QStringList{"96=0", "98=36", "99=0", "111=1", "141=17"} + zeros(101, 108) + zeros(120, 135)},
        {"mnu_Pre_Fahrzeug2",
         QStringList{"96=0", "98=36", "99=0", "111=2", "142=20"} + zeros(101, 108) + zeros(120, 135)},
        {"mnu_Pre_Fahrzeug3",
         QStringList{"92=20", "96=0", "98=36", "99=0", "111=3", "112=4", "143=68", "144=65"} +
             zeros(101, 108) + zeros(120, 135)},
        {"mnu_CV_clear",
         QStringList{"39=3", "40=4", "41=4", "92=3", "96=0", "97=57", "98=0", "99=0", "100=0"} +
             zeros(43, 58) + zeros(60, 91) + zeros(101, 176)},
    };
    return lists;
}

// The log of a run: each write, a pause of 0.1 s between writes and before the closing read.
QStringList runLog(const QStringList& writes)
{
    QStringList log;
    for (const QString& w : writes) {
        // Only the first write has no pause in front of it: writes a and b give wa, p0.1, wb,
        // p0.1, read.
        if (!log.isEmpty())
            log << QStringLiteral("p0.1");
        log << QStringLiteral("w") + w;
    }
    return log << QStringLiteral("p0.1") << QStringLiteral("read");
}

class Presets : public ReceiverTest
{
  protected:
    void run(const char* menuName)
    {
        const std::optional<ReceiverPreset> preset = receiverPreset(QLatin1String(menuName));
        // A name that is not found fails the test and returns from run before runPreset is called.
        ASSERT_TRUE(preset) << menuName;
        runPreset(ctx, recorder.link(ctx), *preset);
    }
};

TEST_F(Presets, EveryPresetWritesItsListInOrderAndReadsTheModule)
{
    const struct
    {
        const char* menuName;
        const char* cv39;
        int battery; // the answer to the battery-test question, 0 when none is asked
        // The writes that the battery answer puts in front of the preset's own list, e.g. No on
        // Gattung3 writes its triple {2, 0, 0} after CV100 := 0.
        QStringList answerWrites;
    } cases[] = {
        {"mnu_Pre_Licht1", "2", 0, {}},
        {"mnu_Pre_Licht2", "2", 0, {}},
        {"mnu_Pre_Licht3", "2", 0, {}},
        {"mnu_Pre_Licht4", "2", 0, {}},
        {"mnu_Pre_Licht5", "2", 0, {}},
        {"mnu_Pre_Gattung3", "3", Answer::No, {"100=0", "39=2", "40=0", "41=0"}},
        {"mnu_Pre_Gattung1", "3", Answer::Yes, {"100=16"}},
        {"mnu_Pre_Gattung2", "2", Answer::Yes, {"100=16", "39=3", "40=4", "41=4"}},
        {"mnu_Pre_Fahrzeug1", "4", Answer::No, {"100=0", "39=2", "40=0", "41=0"}},
        {"mnu_Pre_Fahrzeug2", "4", Answer::Yes, {"100=16"}},
        {"mnu_Pre_Fahrzeug3", "2", Answer::No, {"100=0", "39=3", "40=4", "41=4"}},
        {"mnu_Pre_Fahrzeug3", "2", Answer::Yes, {"100=16", "39=3", "40=4", "41=4"}},
        {"mnu_CV_clear", "3", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuName);
        // The recorder is reset for each case so that its log holds a single run.
        recorder = {};
        // CV42 = 1 skips the warning, so the first scripted Ok goes to the confirmation.
        setCv(42, QStringLiteral("1"));
        setCv(39, QLatin1String(c.cv39));
        ui.answerMessage(Answer::Ok);
        if (c.battery)
            ui.answerMessage(c.battery, QStringLiteral("M480\r\n"));
        // The three-way notice M153 only follows Yes on a two-way turnout (CV39 "2"); with No,
        // CV39–41 come from the preset's own triple instead, e.g. {3, 4, 4} for Fahrzeug3.
        const bool notice = c.battery == Answer::Yes && QLatin1String(c.cv39) == QLatin1String("2");
        if (notice)
            ui.answerMessage(Answer::Ok, QStringLiteral("M153\r\n"));

        run(c.menuName);

        EXPECT_EQ(recorder.log, runLog(c.answerWrites + writeLists().at(QLatin1String(c.menuName))));
        EXPECT_TRUE(ui.allUsed());
        // Every write must happen while ohne_meldung or serie_aktiv is set, and serie_aktiv must
        // be off again once runPreset has returned.
        EXPECT_EQ(recorder.quiet, QList<bool>(recorder.quiet.size(), true));
        EXPECT_FALSE(ctx.link.serie_aktiv);
    }
    // 9 listed writes plus 16 (CV43–58), 32 (CV60–91) and 76 (CV101–176) cleared CVs make 133.
    EXPECT_EQ(writeLists().at(QStringLiteral("mnu_CV_clear")).size(), 133);
}

TEST_F(Presets, TheNoticeOfTheThreeWayTurnoutComesAfterTheBatteryWrite)
{
    setCv(42, QStringLiteral("1"));
    setCv(39, QStringLiteral("2"));
    QList<qsizetype> boxesAtWrite;
    // Records how many boxes had been shown when each write happened.
    recorder.duringWrite = [&] { boxesAtWrite << ui.messages.size(); };
    // CV42 is 1, so the three answers go to the confirmation, the battery question and the notice.
    ui.answerMessage(Answer::Ok).answerMessage(Answer::Yes).answerMessage(Answer::Ok, QStringLiteral("M153"));
    run("mnu_Pre_Gattung3");
    // Confirmation and question before CV100 := 16, the notice before CV39 := 3.
    EXPECT_EQ(boxesAtWrite.mid(0, 2), (QList<qsizetype>{2, 3}));
    EXPECT_EQ(recorder.writes().mid(0, 2), (QStringList{"w100=16", "w39=3"}));
}

TEST_F(Presets, WarningConfirmationAndQuestionTexts)
{
    const struct
    {
        const char* menuName;
        QString warning;
        QString confirmation;
        QString title;
        QString batteryTitle; // empty: no question
    } cases[] = {
        {"mnu_Pre_Licht3",
         "M39\r\n\r\nM40",
         "M41\r\n\r\nM42\r\nM58\r\nM59\r\nM60\r\nM46\r\nM522\r\nM68\r\nM69\r\n",
         "M70",
         {}},
        {"mnu_Pre_Gattung3", "M39\r\n\r\nM40",
         "M41\r\n\r\nM42\r\nM43\r\nM44\r\nM45\r\nM46\r\nM53\r\nM479\r\nM55\r\nM50\r\nM56\r\n", "M57", "M57"},
        {"mnu_Pre_Gattung1", "M39\r\n\r\nM40",
         "M41\r\n\r\nM42\r\nM43\r\nM44\r\nM45\r\nM46\r\nM47\r\nM479\r\nM48\r\nM571\r\nM51\r\n", "M52", "M57"},
        {"mnu_Pre_Fahrzeug2", "M539\r\n\r\nM540",
         "M541\r\n\r\nM542\r\nM543\r\nM544\r\nM545\r\nM546\r\nM547\r\nM548\r\nM549\r\nM550\r\nM551\r\nM552\r"
         "\n",
         "M486", "M486"},
        {"mnu_Pre_Fahrzeug3", "M539\r\n\r\nM540",
         "M541\r\n\r\nM542\r\nM557\r\nM558\r\nM559\r\nM560\r\nM561\r\nM562\r\nM563\r\nM564\r\nM565\r\nM566\r"
         "\nM567\r\n"
         "M568\r\nM569\r\nM570\r\n",
         "M486", "M486"},
        {"mnu_CV_clear",
         "M583",
         "M583\r\n\r\nM42\r\nM58\r\nM59\r\nM60\r\nM584\r\nM585\r\nM586\r\nM587\r\nM588\r\nM589\r\nM590\r\nM59"
         "1\r\nM592\r\n",
         "M582",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuName);
        ui.requests.clear();
        // CV42 = 0 brings up the warning, so the boxes are the warning, the confirmation and, for
        // class and vehicle-number presets, the battery question answered No.
        setCv(42, QStringLiteral("0"));
        ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
        if (!c.batteryTitle.isEmpty())
            ui.answerMessage(Answer::No);
        run(c.menuName);
        ASSERT_EQ(ui.requests.size(), c.batteryTitle.isEmpty() ? 2 : 3);
        // The warning joins its two texts with a blank line; the reset preset has no second text,
        // so its warning is "M583" alone.
        EXPECT_EQ(ui.requests.value(0).text, c.warning);
        EXPECT_EQ(ui.requests.value(0).buttons, Buttons::OkCancel);
        EXPECT_EQ(ui.requests.value(0).defaultAnswer, Answer::Cancel);
        EXPECT_TRUE(ui.requests.value(0).title.isEmpty());
        EXPECT_EQ(ui.requests.value(1).text, c.confirmation);
        EXPECT_EQ(ui.requests.value(1).defaultAnswer, Answer::Cancel);
        EXPECT_EQ(ui.requests.value(1).title, c.title);
        if (!c.batteryTitle.isEmpty()) {
            EXPECT_EQ(ui.requests.value(2).buttons, Buttons::YesNo);
            EXPECT_EQ(ui.requests.value(2).defaultAnswer, Answer::No);
            EXPECT_EQ(ui.requests.value(2).title, c.batteryTitle);
        }
    }
}

TEST_F(Presets, CancelInTheWarningOrTheConfirmationWritesAndReadsNothing)
{
    for (int cancelled : {1, 2}) {
        // 7 is not 1, so the warning appears; in case 1 it is cancelled, in case 2 it is passed
        // and the confirmation is cancelled.
        setCv(42, QStringLiteral("7"));
        ui.answerMessage(cancelled == 1 ? Answer::Cancel : Answer::Ok);
        if (cancelled == 2)
            ui.answerMessage(Answer::Cancel);
        run("mnu_Pre_Gattung2");
        EXPECT_TRUE(recorder.log.isEmpty()) << cancelled;
        EXPECT_TRUE(ui.allUsed());
    }
}

TEST_F(Presets, AnEmptyOrWordCv42CountsAsNotSetUpAndCv39AsNoTurnout)
{
    // An empty CV42 brings up the warning (M539 for vehicle-number presets), and CV39 "two" is not
    // taken as 2, so Yes writes CV100 := 16 with no notice and goes straight on to CV96.
    setCv(42, QString());
    setCv(39, QStringLiteral("two"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M539")).answerMessage(Answer::Ok).answerMessage(Answer::Yes);
    run("mnu_Pre_Fahrzeug1");
    EXPECT_EQ(firstOf(recorder.writes()), QStringLiteral("w100=16"));
    EXPECT_EQ(recorder.writes()[1], QStringLiteral("w96=0"));
    EXPECT_TRUE(ui.allUsed());
}

} // namespace
