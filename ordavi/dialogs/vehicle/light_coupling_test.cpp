/*
 * Tests how the CV24, CV60 and CV61 light settings become check boxes and how boxes become values
 * again, then the Lichtfunktion window's save. Each save test fills the CV table, prepares the
 * expected message answers and compares the writes the simulated module received. Together with
 * the settingValue checks, the CV60 cases show that a value read into boxes comes back as the same
 * value.
 */
#include "dialogs/vehicle/lichtfunktion.h"
#include "dialogs/vehicle/light_coupling.h"
#include "dialogs/vehicle/vehicle_test_support.h"

#include <QCheckBox>

namespace {

using Boxes = std::array<bool, 9>;

class LightCoupling : public VehicleTest
{
};

TEST_F(LightCoupling, Cv24ShowsItsBitsAndThePendingValueOnlyBesideANonZeroValue)
{
    const struct
    {
        const char *current, *pending;
        // The nine flags follow the order of this list. Bits 1 and 2 are the two indicators, and
        // when both are set they are shown as the hazard box alone.
        Boxes boxes; // Licht 1-4, Blinker links/rechts, Warnblinker, Blaulicht, Frontblitzer
    } cases[] = {
        {"3", "", {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"20", "", {0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"20", "36", {0, 1, 0, 0, 0, 0, 0, 1, 0}},
        {"0", "5", {}},
        {"255", "", {1, 1, 1, 1, 0, 0, 1, 1, 1}},
        {"1", "", {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"", "", {}},
        {"x", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " [" + c.pending + "]");
        // The table holds the current value, and column 15 of row 24 holds the value still waiting
        // to be written.
        table({{24, c.current}});
        ctx.editor.cv_tabelle(24, 15) = QString::fromUtf8(c.pending);
        // For example, current 20 with pending 36 shows Licht 2 and Blaulicht. That is the pending
        // value's bits, not the current ones. Current 0 with pending 5 shows nothing, and so do an
        // empty value and "x".
        EXPECT_EQ(loadLightBoxes(ctx).cv24, c.boxes);
    }
}

TEST_F(LightCoupling, ValuesFromTheBoxes)
{
    const struct
    {
        Boxes boxes;
        int cv24;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 1, 0, 0}, 3},
        {{0, 0, 0, 0, 1, 1, 1, 0, 0}, 3}, // the hazard lights stand for both indicators
        {{0, 0, 0, 0, 1, 1, 0, 0, 0}, 3},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 255},
        {{1, 0, 0, 0, 0, 1, 0, 0, 1}, 194},
        {{}, 0},
    };
    for (const auto& c : cases) {
        LightBoxes boxes;
        boxes.cv24 = c.boxes;
        // Ticking the hazard box, one indicator or both gives the same low bits, 3.
        EXPECT_EQ(cv24Value(boxes), c.cv24);
    }
    // The value is the position of the highest ticked box counted from one, so {true, true, false}
    // gives 2 and no box gives 0.
    EXPECT_EQ(settingValue({true, true, false}), 2) << "the highest ticked setting";
    EXPECT_EQ(settingValue({true, true, true}), 3);
    EXPECT_EQ(settingValue({}), 0);
}

TEST_F(LightCoupling, Cv60AndCv61ShowTheirSetting)
{
    using Three = std::array<bool, 3>;
    const struct
    {
        const char* value;
        // The value 3 ticks all three boxes, and settingValue turns those three back into 3.
        // Values outside 0 to 3, and an empty value, tick nothing.
        Three boxes;
    } cases[] = {{"0", {}}, {"1", {1, 0, 0}}, {"2", {0, 1, 0}}, {"3", {1, 1, 1}}, {"7", {}}, {"", {}}};
    for (const auto& c : cases) {
        table({{60, c.value}, {61, c.value}});
        const LightBoxes boxes = loadLightBoxes(ctx);
        EXPECT_EQ(boxes.cv60, c.boxes) << c.value;
        EXPECT_EQ(boxes.cv61, c.boxes) << c.value;
    }
}

TEST_F(LightCoupling, SaveWritesTheThreeCvsEachWithItsOwnMessage)
{
    table({{24, "3"}, {60, "7"}, {61, "3"}});
    Lichtfunktion window(ctx, haupt);
    // In this test the caption texts show as "C" followed by their number.
    EXPECT_EQ(window.windowTitle(), "C431");
    EXPECT_EQ(window.CV24[6]->text(), "C439");
    EXPECT_EQ(window.CV61[3]->text(), "C447");
    EXPECT_TRUE(window.CV24[6]->isChecked());
    EXPECT_FALSE(window.CV60[1]->isChecked());

    window.CV60[2]->setChecked(true);
    // CV60 was 7 and showed no box, so the box ticked here makes it 2. CV61 still writes 3 after
    // one box is unticked, because its highest ticked box stays.
    window.CV61[1]->setChecked(false);
    ui.answerMessage(Answer::Ok, "CV 24  M297")
        .answerMessage(Answer::Ok, "CV 60  M297")
        .answerMessage(Answer::Ok, "CV 61  M297");
    window.Command2_Click();
    EXPECT_EQ(sim.requests(), cvWrites({{24, 3}, {60, 2}, {61, 3}}));
    ASSERT_EQ(ui.messageTimes.size(), 3);
    // The differences between the recorded message times check that each write waits before the
    // next CV.
    EXPECT_GE(ui.messageTimes[1] - ui.messageTimes[0], 100) << "a pause after CV24";
    EXPECT_GE(ui.messageTimes[2] - ui.messageTimes[1], 100) << "a pause after CV60";
    // After a successful write, the decoder image holds the new value.
    EXPECT_EQ(imageCv(60), 2);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// The CVs a save did not write are named once, at its end: a refused one after the others' own
// messages, and every one after a lost line, when nothing more is sent.
TEST_F(LightCoupling, ASaveNamesTheCvsItDidNotWriteOnce)
{
    SimFault refused = simFault(SimFault::Kind::Refusal, "frame");
    refused.cvs = {60};
    const struct
    {
        const char* name;
        SimFault fault;
        QStringList messages;
        QList<QByteArray> requests;
    } cases[] = {
        {"refused CV60",
         refused,
         {"CV 24  M297", "CV 61  M297", "M83\r\nCV 60 M94"},
         cvWrites({{24, 3}, {60, 2}, {61, 3}})},
        {"silent line", simFault(SimFault::Kind::Silence), {"M233\r\nCV 24, CV 60, CV 61 M870"}, {"%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh simulator, so the requests and fault of the previous case
        // do not count.
        resetSim();
        if (c.fault.kind == SimFault::Kind::Silence)
            useSilentModuleTimers(ctx.link);
        sim.setFault(c.fault);
        ui.messages.clear();
        table({{24, "3"}, {60, "2"}, {61, "3"}});
        Lichtfunktion window(ctx, haupt);
        for (const QString& message : c.messages)
            ui.answerMessage(Answer::Ok, message);
        window.Command2_Click();
        // Every prepared answer must have been used. On failure, the messages shown are printed
        // joined by '|'.
        EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ui.messages, c.messages);
        // A refused CV still leaves all three writes in the requests. A silent line stops after
        // the first request.
        EXPECT_EQ(sim.requests(), c.requests);
    }
}

} // namespace
