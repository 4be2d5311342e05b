/*
 * Runs the reply wait against the simulated interface module, with one test per outcome: an
 * ordinary reply, a reply arriving together with the time-out, the refusal byte, a time-out with
 * nothing sent, and a set flag.
 */
#include "firmware/reply_byte.h"
#include "link/link_fixture_test_support.h"
#include "link/link_frame.h"

namespace {

// The reply wait over the simulated interface module: the test sends "%" itself, as the caller
// of the wait does, and the module answers with its family code or what a fault makes of it.
class ReplyByte : public LinkTest
{
  protected:
    // Opens the interface port and writes "%" so the module has something to answer. A failed open
    // is recorded as a fatal failure inside this helper.
    void sendIdentify()
    {
        ASSERT_TRUE(openInterfacePort(ctx, nullptr));
        ctx.link.MSComm1.write("%");
    }

    // Counts calls of closeProgress, so each test can tell whether the progress-window callback
    // ran.
    int closed = 0;
    std::function<void()> closeProgress = [this] { ++closed; };
};

TEST_F(ReplyByte, AnyReplyButFifteenIsLeftInTheBufferWithoutAMessage)
{
    sendIdentify();
    EXPECT_TRUE(warte_antwort_byte(ctx, haupt, 0, closeProgress));
    // The module answers "%" with the two characters "28", and both stay in the buffer.
    EXPECT_EQ(ctx.link.empfangs_puffer, QByteArray("28"));
    EXPECT_FALSE(ctx.link.Timer1.isEnabled());
    EXPECT_EQ(closed, 0);
}

TEST_F(ReplyByte, AReplyThatCameWithTheTimeOutIsTheAnswer)
{
    // The module is stalled so that its reply and the timer's tick come together. The reply must
    // still count, timeout_flag must be reset and the port must stay open.
    stallUntilReplyAndTimeOut(2);
    sendIdentify();
    EXPECT_TRUE(warte_antwort_byte(ctx, haupt, 0, closeProgress));
    EXPECT_EQ(ctx.link.empfangs_puffer, QByteArray("28"));
    EXPECT_EQ(ctx.link.timeout_flag, 0);
    EXPECT_TRUE(ctx.link.MSComm1.isOpen());
}

TEST_F(ReplyByte, FifteenClosesTheProgressWindowAndReportsTheRefusedUpdate)
{
    // The fault makes the module answer "%" with 0x0F and then 0x06 instead of its family code;
    // 0x0F is the refusal value 15.
    SimFault refusal = simFault(SimFault::Kind::OtherFamily, "%");
    refusal.otherFamily = QByteArray("\x0f\x06", 2);
    sim.setFault(refusal);
    sendIdentify();
    // The queued answer expects the exact joined text: message 83, then 321, then a blank line,
    // then 322 and 323, each written as M plus its number.
    ui.answerMessage(Answer::Ok, "M83\r\nM321\r\n\r\nM322\r\nM323");

    EXPECT_FALSE(warte_antwort_byte(ctx, haupt, 0, closeProgress));

    EXPECT_EQ(closed, 1);
    // The byte after the refusal byte stays in the buffer too.
    EXPECT_EQ(ctx.link.empfangs_puffer, QByteArray("\x0f\x06", 2));
}

TEST_F(ReplyByte, TimeOutClosesThePortAndGivesTheStartButtonBack)
{
    // Nothing is written, so the module never answers and the wait ends on the timer.
    ASSERT_TRUE(openInterfacePort(ctx, nullptr));
    // Start is disabled and an hourglass set first, so the checks below prove that the time-out
    // branch restores both.
    haupt.setEnabled(MainControl::Start, false);
    haupt.setMousePointer(MousePointer::Hourglass);
    ui.answerMessage(Answer::Ok, "M233");

    EXPECT_FALSE(warte_antwort_byte(ctx, haupt, 0, closeProgress));

    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
    EXPECT_EQ(ctx.link.timeout_flag, 0);
    EXPECT_FALSE(ctx.link.Timer1.isEnabled());
    EXPECT_EQ(haupt.mousePointer, MousePointer::Default);
    EXPECT_EQ(haupt.caption(MainControl::Start), QStringLiteral("C884"));
    EXPECT_TRUE(haupt.enabled(MainControl::Start));
    EXPECT_EQ(closed, 0);
}

TEST_F(ReplyByte, FlagReturnsAtOnceWithoutReading)
{
    sendIdentify();
    waitForModule(1);
    ctx.link.empfangs_puffer = "before";
    // -1 is non-zero, so the wait returns before reading even though the module's answer is
    // already there.
    EXPECT_FALSE(warte_antwort_byte(ctx, haupt, -1, closeProgress));
    EXPECT_EQ(ctx.link.empfangs_puffer, QByteArray("before"));
    EXPECT_FALSE(ctx.link.Timer1.isEnabled());
}

} // namespace
