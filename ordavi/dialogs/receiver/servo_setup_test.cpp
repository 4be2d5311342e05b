#include "dialogs/receiver/receiver_test_support.h"
#include "dialogs/receiver/servo_setup.h"
#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "tests/support/list_ends.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

using Protocol::bytes;

namespace {

// The servo set-up windows on a simulated receiver module: live telegrams and writes go over the
// real serial code.
class ServoSetupOnModule : public ReceiverTest
{
  protected:
    ServoSetupOnModule()
    {
        QString error;
        if (!sim.start(&error))
            ADD_FAILURE() << "no simulated module: " << qPrintable(error);
        ctx.link.com_geraet = sim.devicePath();
        useAnsweringModuleTimers(ctx.link);
        ctx.decoder.decoder_sublevel = 3;
    }
    ~ServoSetupOnModule() override { ctx.link.MSComm1.close(); }

    std::unique_ptr<ServoSetup> open(int positions, std::initializer_list<const char*> values)
    {
        int cv = 31;
        for (const char* value : values)
            setCv(cv++, QLatin1String(value));
        return std::make_unique<ServoSetup>(ctx, haupt, moduleLink(ctx, haupt, [] {}), positions);
    }

    // Runs the event loop until `done` holds or the time has passed. The time is a deadline for a
    // test that fails, long enough for a machine busy with other work.
    static bool waitFor(const std::function<bool()>& done, int ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    bool sent(const QByteArray& frame)
    {
        return waitFor([&] { return sim.requests().contains(frame); });
    }

    static int position(int cv) { return layouts::positionOf(layouts::Layout::Xt80, cv); }

    // The values of the live telegrams the module received, in order.
    QList<int> livePositions()
    {
        const QList<QByteArray> requests = sim.requests();
        QList<int> values;
        for (qsizetype i = 0; i + 1 < requests.size(); ++i)
            if (requests[i] == "EWM" && requests[i + 1].size() == 3)
                values << quint8(requests[i + 1].at(1));
        return values;
    }

    DecoderSim sim{"80"};
    FakeMainControls haupt;
};

TEST_F(ServoSetupOnModule, OpeningShowsTheStoredPositionsAndSendsTheFirst)
{
    auto w = open(4, {"60", "120", "180", "90"});
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWM", bytes({1, 60, 61})}));
    const int expected[] = {0, 60, 120, 180, 90};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(w->CV[std::size_t(k)]->text(), QString::number(expected[k]));
        EXPECT_EQ(w->Slider[std::size_t(k)]->value(), expected[k]);
    }
    EXPECT_EQ(w->windowTitle(), QStringLiteral("C560"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("C566"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ServoSetupOnModule, AStoredFirstPositionTheModuleCannotTakeSendsNothing)
{
    for (const char* stored : {"", "300", "abc"}) {
        auto w = open(2, {stored, "90"});
        EXPECT_TRUE(sim.requests().isEmpty()) << stored;
        EXPECT_EQ(w->CV[1]->text(), QLatin1String(stored));
    }
}

TEST_F(ServoSetupOnModule, AMovedSliderStaysInTheServosTravelAndGoesOutAfterTheInterval)
{
    auto w = open(4, {"60", "120", "180", "90"});
    sim.clearRecords();
    w->Slider[3]->setValue(30);
    EXPECT_EQ(w->Slider[3]->value(), 44);
    EXPECT_EQ(w->CV[3]->text(), QStringLiteral("180"));
    EXPECT_TRUE(w->Timer1->running());
    ASSERT_TRUE(sent(bytes({3, 44, 47})));
    EXPECT_EQ(w->CV[3]->text(), QStringLiteral("44"));
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWM", bytes({3, 44, 47})}));

    auto two = open(2, {"60", "90"});
    sim.clearRecords();
    two->Slider[1]->setValue(210);
    EXPECT_EQ(two->Slider[1]->value(), 200);
    ASSERT_TRUE(sent(bytes({2, 200, 202})));
}

TEST_F(ServoSetupOnModule, EnterSendsTheBoxWithoutTheTravelLimitUpToTheSlidersEnd)
{
    auto w = open(2, {"60", "90"});
    sim.clearRecords();
    w->CV[1]->setText(QStringLiteral("255"));
    w->Text_Enter(1);
    EXPECT_EQ(w->Slider[1]->value(), 255);
    EXPECT_TRUE(w->Option[1]->isChecked());
    ASSERT_TRUE(sent(bytes({2, 255, 1})));

    auto three = open(3, {"60", "90", "120"});
    sim.clearRecords();
    three->CV[2]->setText(QStringLiteral("250"));
    three->Text_Enter(2);
    EXPECT_EQ(three->Slider[2]->value(), 200);
    ASSERT_TRUE(sent(bytes({3, 200, 203})));
    EXPECT_EQ(three->CV[2]->text(), QStringLiteral("200"));

    // A box that is no value the module can take is left alone.
    sim.clearRecords();
    three->CV[3]->setText(QStringLiteral("256"));
    three->Text_Enter(3);
    EXPECT_FALSE(three->Timer1->running());
    EXPECT_EQ(three->Slider[3]->value(), 120);
}

TEST_F(ServoSetupOnModule, TicksDuringASlowReplyWaitAndTheLastPositionGoesOutLast)
{
    auto w = open(2, {"60", "90"});
    sim.clearRecords();
    sim.setReplyDelay(std::chrono::milliseconds(500), "frame");
    w->Slider[1]->setValue(100);
    // Moved while the first position waits for its acknowledgement: the tick that comes then
    // finds the link held.
    bool heldWhileMoving = false;
    QTimer::singleShot(450, w.get(), [&] {
        heldWhileMoving = ctx.link.link_belegt;
        w->Slider[1]->setValue(120);
    });
    QTimer::singleShot(700, w.get(), [&] { w->Slider[1]->setValue(150); });
    ASSERT_TRUE(sent(bytes({2, 150, 152})));
    EXPECT_TRUE(heldWhileMoving);
    EXPECT_TRUE(waitFor([&] { return !ctx.link.link_belegt && !w->Timer1->running(); }));

    const QList<QByteArray> requests = sim.requests();
    ASSERT_EQ(requests.size() % 3, 0);
    QByteArray whole;
    for (qsizetype i = 0; i < requests.size(); i += 3) {
        EXPECT_EQ(requests[i], "%");
        EXPECT_EQ(requests[i + 1], "EWM");
        EXPECT_EQ(requests[i + 2].left(1), QByteArray(1, '\x02')) << "a live telegram of servo 2";
        whole += requests[i] + requests[i + 1] + requests[i + 2];
    }
    EXPECT_EQ(sim.received(), whole);
    EXPECT_EQ(requests.value(2), bytes({2, 100, 102}));
    EXPECT_EQ(lastOf(requests), bytes({2, 150, 152}));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ServoSetupOnModule, SaveWritesTheBoxesThenCv42)
{
    QByteArray image = defaultImage("80");
    image[position(42) - 1] = 0;
    sim.setImage(image);
    auto w = open(3, {"60", "90", "120"});
    w->CV[2]->setText(QStringLiteral("100"));
    w->Text_Enter(2);
    ASSERT_TRUE(sent(bytes({3, 100, 103})));
    w->CV[3]->setText(QStringLiteral("130")); // typed, without Enter
    sim.clearRecords();
    w->Command2_Click();

    EXPECT_EQ(sim.requests(),
              (QList<QByteArray>{"%", "EWS", bytes({30, 60, 90}), "%", "EWS", bytes({31, 100, 131}), "%",
                                 "EWS", bytes({32, 130, 162}), "%", "EWS", bytes({41, 1, 42})}));
    const QByteArray held = sim.image();
    EXPECT_EQ(quint8(held[position(31) - 1]), 60);
    EXPECT_EQ(quint8(held[position(32) - 1]), 100);
    EXPECT_EQ(quint8(held[position(33) - 1]), 130);
    EXPECT_EQ(quint8(held[position(42) - 1]), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(ctx.link.ohne_meldung);
    EXPECT_FALSE(w->result().cancelled);
}

// The save's series as the window runs it, recorded: a pause after each box, none after CV42,
// then the main window's read request. Pressed while a live position is on the wire it does nothing.
TEST_F(ServoSetupOnModule, SavePausesAfterEachBoxAndWaitsForTheLiveTelegram)
{
    for (const auto& [cv, value] : {std::pair{31, "60"}, {32, "90"}, {33, "120"}})
        setCv(cv, QLatin1String(value));
    ServoSetup w(ctx, haupt, recorder.link(ctx), 3);
    haupt.setEnabled(MainControl::Timer3, false);

    ctx.link.link_belegt = true;
    w.Command2_Click();
    ctx.link.link_belegt = false;
    EXPECT_TRUE(recorder.log.isEmpty());
    EXPECT_FALSE(haupt.enabled(MainControl::Timer3));
    EXPECT_EQ(w.QDialog::result(), 0) << "still open";

    w.Command2_Click();
    EXPECT_EQ(recorder.log, (QStringList{"w31=60", "p0.1", "w32=90", "p0.1", "w33=120", "p0.1", "w42=1"}));
    EXPECT_EQ(recorder.quiet, (QList<bool>{true, true, true, true}));
    EXPECT_TRUE(haupt.enabled(MainControl::Timer3));
    EXPECT_EQ(w.QDialog::result(), int(QDialog::Accepted));
}

// A drag that never pauses still moves the servo: the interval runs from the first movement and
// is not started again by the movements within it. The drag goes on until three positions have
// gone out (an interval started again by each movement would send none before the drag ends);
// each of them waited a whole interval after the one before, however slowly the machine runs.
TEST_F(ServoSetupOnModule, ContinuousDragSendsAPositionEachInterval)
{
    auto w = open(2, {"60", "90"});
    sim.clearRecords();
    int position = 60;
    QTimer drag;
    drag.setInterval(40);
    QObject::connect(&drag, &QTimer::timeout, w.get(), [&] { w->Slider[1]->setValue(++position); });
    QElapsedTimer clock;
    clock.start();
    drag.start();
    const bool moving = waitFor([&] { return livePositions().size() >= 3; });
    drag.stop();
    const QList<int> during = livePositions();
    const qint64 dragged = clock.elapsed();
    ASSERT_TRUE(moving) << "positions sent while dragging: " << during.size();

    EXPECT_GE(dragged, during.size() * LivePacer::kIntervalMs);
    for (qsizetype i = 1; i < during.size(); ++i)
        EXPECT_GE(during[i], during[i - 1]);
    EXPECT_GT(lastOf(during), firstOf(during)) << "the servo follows the drag";
    EXPECT_GT(firstOf(during), 60);
    EXPECT_LE(lastOf(during), position);
    ASSERT_TRUE(sent(bytes({2, position, 2 + position})));
    EXPECT_EQ(lastOf(livePositions()), position);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ServoSetupOnModule, ASaveThatDidNotWriteEverythingLeavesTheWindowOpenWithItsPositions)
{
    useSilentModuleTimers(ctx.link);
    ctx.editor.decoder_gelesen = true;
    auto w = open(3, {"60", "90", "120"});
    w->show();
    w->CV[2]->setText(QStringLiteral("100"));
    // The module stops answering at the frame of the second position.
    SimFault silence;
    silence.kind = SimFault::Kind::Silence;
    silence.step = "frame";
    silence.cvs = {32};
    sim.setFault(silence);
    sim.clearRecords();
    ui.answerMessage(Answer::Ok, QStringLiteral("M950\r\nCV 32, CV 33, CV 42 M870"));
    w->Command2_Click();
    ASSERT_TRUE(ui.allUsed());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->CV[2]->text(), QStringLiteral("100"));
    EXPECT_EQ(sim.requests().count("EWS"), 2) << "nothing after the lost frame";

    // The line is back, with the fixture's reply time so that a busy machine cannot lose it again.
    sim.setFault({});
    sim.clearRecords();
    useAnsweringModuleTimers(ctx.link);
    w->Command2_Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(sim.requests().count("EWS"), 4);
    EXPECT_EQ(quint8(sim.image()[position(32) - 1]), 100);
    EXPECT_EQ(ui.messages.size(), 1);
}

// The module refuses the frame of one position: the save tells it as it happens, goes on to CV42,
// names the CV once more at its end, and does not pass for done: the window stays open with the
// typed positions and asks for no read.
TEST_F(ServoSetupOnModule, ARefusedPositionFrameIsNamedAtTheEndAndKeepsTheTypedPositions)
{
    ctx.editor.decoder_gelesen = true;
    auto w = open(3, {"60", "90", "120"});
    w->show();
    haupt.setEnabled(MainControl::Timer3, false);
    w->CV[2]->setText(QStringLiteral("100"));
    const int stored32 = quint8(sim.image()[position(32) - 1]);
    SimFault refusal = simFault(SimFault::Kind::Refusal, "frame");
    refusal.cvs = {32};
    sim.setFault(refusal);
    sim.clearRecords();
    ui.answerMessage(Answer::Ok);

    w->Command2_Click();

    ASSERT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.messages, QStringList{"M83\r\nCV 32 M94"}) << "once, as the save ends";
    EXPECT_EQ(sim.requests(),
              (QList<QByteArray>{"%", "EWS", bytes({30, 60, 90}), "%", "EWS", bytes({31, 100, 131}), "%",
                                 "EWS", bytes({32, 120, 152}), "%", "EWS", bytes({41, 1, 42})}));
    EXPECT_EQ(quint8(sim.image()[position(32) - 1]), stored32);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->CV[2]->text(), QStringLiteral("100"));
    EXPECT_FALSE(haupt.enabled(MainControl::Timer3)) << "no read of a save that did not happen";
    EXPECT_FALSE(ctx.link.ohne_meldung);
}

TEST_F(ServoSetupOnModule, SaveRefusesABoxTheModuleCannotTakeAndWaitsForALiveTransaction)
{
    auto w = open(2, {"60", "90"});
    sim.clearRecords();
    w->CV[2]->setText(QStringLiteral("x"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M191"));
    w->Command2_Click();
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_TRUE(ui.allUsed());

    w->CV[2]->setText(QStringLiteral("91"));
    ctx.link.link_belegt = true;
    w->Command2_Click();
    ctx.link.link_belegt = false;
    EXPECT_TRUE(sim.requests().isEmpty());
}

TEST_F(ServoSetupOnModule, RefusedSaveKeepsThePositionWaitingForItsTick)
{
    auto w = open(2, {"60", "90"});
    sim.clearRecords();
    w->CV[2]->setText(QStringLiteral("x"));
    w->Slider[1]->setValue(120);
    ui.answerMessage(Answer::Ok, QStringLiteral("M191"));
    w->Command2_Click();
    ASSERT_TRUE(sent(bytes({2, 120, 122})));
    EXPECT_EQ(w->CV[1]->text(), QStringLiteral("120"));

    // The save that follows writes the position the servo stands at.
    w->CV[2]->setText(QStringLiteral("91"));
    sim.clearRecords();
    w->Command2_Click();
    EXPECT_EQ(sim.requests().mid(0, 3), (QList<QByteArray>{"%", "EWS", bytes({30, 120, 150})}));
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(ServoSetupOnModule, CancelAfterMovingSendsAndWritesNothingMore)
{
    auto w = open(4, {"60", "120", "180", "90"});
    sim.clearRecords();
    w->Slider[2]->setValue(150);
    w->Command1_Click();
    EXPECT_FALSE(w->Timer1->running());
    waitFor([] { return false; }, 500);
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_TRUE(w->result().cancelled);
}

} // namespace
