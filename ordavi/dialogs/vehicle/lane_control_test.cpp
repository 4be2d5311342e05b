/*
 * Tests how lane control is loaded from the last read, and that saving writes CV177 and then
 * CV176, 0.1 s apart, before the read. Also tests that a refused write is named once in place of
 * message 198, and that cancel neither writes nor reads.
 */
#include "dialogs/vehicle/lane_control.h"
#include "dialogs/vehicle/vehicle_test_support.h"
#include "dialogs/vehicle/zizo_voviziz.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

class LaneControl : public VehicleTest
{
  protected:
    // The read that follows the writes, with the requests the module had seen by then.
    std::function<void()> readAll()
    {
        // Records how many requests the module had seen when the read was called. Its value stays
        // -1 if the read never runs.
        return [this] { requestsAtRead = int(sim.requests().size()); };
    }
    int requestsAtRead = -1;
};

TEST_F(LaneControl, LoadShowsTheLastReadsState)
{
    const struct
    {
        int variante, cv183;
        bool on;
        int lane;
    } cases[] = {{1, 3, true, 3}, {0, 0, false, 0}, {2, 4, false, 4}, {1, 5, true, 0}};
    for (const auto& c : cases) {
        ctx.decoder.variante = c.variante;
        ctx.decoder.variante_cv183 = c.cv183;
        const LaneForm form = loadLaneControl(ctx);
        EXPECT_EQ(form.on, c.on) << c.variante;
        EXPECT_EQ(form.lane, c.lane) << c.cv183;
    }
}

TEST_F(LaneControl, SaveWritesCv177ThenCv176ThenReads)
{
    ctx.decoder.variante = 1;
    ctx.decoder.variante_cv183 = 3;
    ZizoVoviziz window(ctx, haupt, readAll());
    EXPECT_EQ(window.windowTitle(), "C955");
    EXPECT_EQ(window.Check1->text(), "C956");
    const QStringList lanes{window.Option1[0]->text(), window.Option1[1]->text(), window.Option1[2]->text(),
                            window.Option1[3]->text()};
    EXPECT_EQ(lanes, (QStringList{"C957", "C958", "C959", "C960"}));
    EXPECT_EQ(window.Command1->text(), "C961");
    EXPECT_EQ(window.Command2->text(), "C962");
    EXPECT_TRUE(window.Check1->isChecked());
    EXPECT_TRUE(window.Option1[2]->isChecked());

    // Chooses the fourth lane and turns lane control off, so the expected writes are CV177 = 0 and
    // CV176 = 4.
    window.Option1[3]->click();
    window.Check1->setChecked(false);
    ui.answerMessage(Answer::Ok, "CV 177  M297")
        .answerMessage(Answer::Ok, "CV 176  M297")
        .answerMessage(Answer::Ok, "M198");
    window.Command1_Click();
    EXPECT_EQ(sim.requests(), cvWrites({{177, 0}, {176, 4}}));
    // At the read, the count already includes the requests of both writes.
    EXPECT_EQ(requestsAtRead, 6) << "the read comes after both writes";
    ASSERT_EQ(ui.messageTimes.size(), 3);
    // Each pause of 0.1 s shows as at least 100 between the message times.
    EXPECT_GE(ui.messageTimes[1] - ui.messageTimes[0], 100) << "a pause after CV177";
    EXPECT_GE(ui.messageTimes[2] - ui.messageTimes[1], 100) << "a pause after CV176";
    EXPECT_EQ(imageCv(177), 0);
    EXPECT_EQ(imageCv(176), 4);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(LaneControl, WithoutALaneOnlyCv177IsWrittenAndAFailureIsNamed)
{
    // Every frame is refused. The default form has no lane, so only CV177 is tried.
    sim.setFault(simFault(SimFault::Kind::Refusal, "frame"));
    ZizoVoviziz window(ctx, haupt, readAll());
    ui.answerMessage(Answer::Ok, "M83\r\nCV 177 M94");
    window.Command1_Click();
    EXPECT_EQ(sim.requests(), cvWrites({{177, 0}}));
    EXPECT_EQ(ui.messages, QStringList{"M83\r\nCV 177 M94"}) << "once, in place of message 198";
    // The read still follows when the write failed.
    EXPECT_EQ(requestsAtRead, 3);
}

TEST_F(LaneControl, CancelWritesAndReadsNothing)
{
    ZizoVoviziz window(ctx, haupt, readAll());
    window.Command2_Click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(requestsAtRead, -1);
}

} // namespace
