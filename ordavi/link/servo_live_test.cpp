/*
 * Drives the three servo_live functions against the simulated module with a family-80 decoder.
 * Each test checks the exact requests on the wire, the boxes shown and decoder_typ. Failures are
 * injected one case at a time, each on a freshly reset simulator. The number of requests recorded
 * shows how far the transaction got before it stopped.
 */
#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "link/servo_live.h"

using Protocol::bytes;

namespace {

using Kind = SimFault::Kind;

class ServoLive : public LinkTest
{
  protected:
    ServoLive()
    {
        // The simulator and the context both start on family 80, so the identification matches and
        // no mismatch box appears.
        sim.setFamily("80");
        ctx.decoder.decoder_typ = 80;
    }
};

TEST_F(ServoLive, EachSelectorSendsItsFrameSilently)
{
    // The check byte in each frame equals selector plus value modulo 256: 1 + 255 = 256 gives 0,
    // and 2 + 44 gives 46.
    const struct
    {
        bool (*send)(Context&, MainControls&, quint8);
        quint8 wert;
        QByteArray frame;
    } cases[] = {
        {servo_live1, 255, bytes({1, 255, 0})},
        {servo_live2, 44, bytes({2, 44, 46})},
        {servo_live3, 253, bytes({3, 253, 0})},
    };
    for (const auto& c : cases) {
        sim.clearRecords();
        EXPECT_TRUE(c.send(ctx, haupt, c.wert));
        EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWM", c.frame}));
    }
    // decoder_typ stays 80 because the identified family is stored over an equal value.
    EXPECT_EQ(ctx.decoder.decoder_typ, 80);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ServoLive, FailuresAreReportedAndStopTheTransaction)
{
    const struct
    {
        const char* name;
        QByteArray family;
        SimFault fault;
        QString message;
        int requests; // "%", "EWM" and the frame as far as they were sent
    } failures[] = {
        {"second module kind", "81", {}, "M234\r\nM572", 1},
        {"trailer decoder", "A7", {}, "M234\r\nM572", 1},
        {"reply with a further byte", "80", simFault(Kind::ThreeCharacters), "M234\r\nM572", 1},
        {"silence", "80", simFault(Kind::Silence, "%"), "M233", 1},
        {"command refused", "80", simFault(Kind::Refusal, "EWM"), "M294", 2},
        {"frame refused", "80", simFault(Kind::Refusal, "frame"), "M83\r\nM84", 3},
        // Once the module answered, the time-out names it.
        {"frame unanswered", "80", simFault(Kind::Silence, "frame"), "M950", 3},
        {"vehicle decoder in the module's place", "27", {}, "M201\r\nM202 MV-XT\r\n\r\nM212\r\n\r\nM215", 1},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        resetSim();
        sim.setFamily(f.family);
        sim.setFault(f.fault);
        // decoder_typ starts at 5 so the test can see whether the identified family was stored.
        // Only cases that got past identification, with more than one request, end with 80.
        ctx.decoder.decoder_typ = 5;
        ctx.editor.tableFamily = 80;
        // Each case queues exactly one expected box, and allUsed then confirms that it was shown.
        ui.answerMessage(Answer::Ok, f.message);

        EXPECT_TRUE(servo_live2(ctx, haupt, 100));

        EXPECT_TRUE(ui.allUsed()) << "the box that tells the failure";
        EXPECT_EQ(sim.requests().size(), f.requests);
        EXPECT_EQ(ctx.decoder.decoder_typ, f.requests > 1 ? 80 : 5);
    }
}

TEST_F(ServoLive, TickThatFindsTheLinkBusyIsSkipped)
{
    // link_belegt marks another transaction holding the link, which linkInUse also reports.
    ctx.link.link_belegt = true;
    EXPECT_FALSE(servo_live3(ctx, haupt, 120));
    EXPECT_TRUE(sim.received().isEmpty());
}

} // namespace
