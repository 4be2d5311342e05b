#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "link/servo_live.h"

using Protocol::bytes;

namespace {

using ServoLive = LinkTest;
const QByteArray ack = bytes({6});

TEST_F(ServoLive, EachSelectorSendsItsFrameSilently)
{
    const struct
    {
        bool (*send)(Context&, quint8);
        quint8 wert;
        QByteArray frame;
    } cases[] = {
        {servo_live1, 255, bytes({1, 255, 0})},
        {servo_live2, 44, bytes({2, 44, 46})},
        {servo_live3, 253, bytes({3, 253, 0})},
    };
    for (const auto& c : cases) {
        module.requests.clear();
        module.answer(1, "80").answer(3, ack).answer(3, ack);
        EXPECT_TRUE(c.send(ctx, c.wert));
        EXPECT_EQ(module.requests, (QList<QByteArray>{"%", "EWM", c.frame}));
    }
    EXPECT_EQ(ctx.decoder_typ, 80);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ServoLive, FailuresAreReportedAndStopTheTransaction)
{
    const struct
    {
        const char* name;
        QList<QByteArray> replies;
        QString message;
    } failures[] = {
        {"second module kind", {"81"}, "M234\r\nM572"},
        {"trailer decoder", {"A7"}, "M234\r\nM572"},
        {"reply with a further byte", {"801"}, "M234\r\nM572"},
        {"silence", {""}, "M233"},
        {"command refused", {"80", bytes({21})}, "M294"},
        {"frame refused", {"80", ack, bytes({21})}, "M83\r\nM84"},
        {"frame unanswered", {"80", ack, ""}, "M233"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        ScriptedModule wire;
        ctx.MSComm1.close();
        ctx.com_geraet = wire.devicePath();
        const int lengths[] = {1, 3, 3};
        for (int i = 0; i < f.replies.size(); ++i)
            wire.answer(lengths[i], f.replies[i]);
        ctx.decoder_typ = 5;
        ui.answerMessage(Answer::Ok, f.message);

        EXPECT_TRUE(servo_live2(ctx, 100));

        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(wire.received().size(), f.replies.size() == 3 ? 7 : f.replies.size() == 2 ? 4 : 1);
        EXPECT_EQ(ctx.decoder_typ, f.replies.size() > 1 ? 80 : 5);
    }
}

TEST_F(ServoLive, TickThatFindsTheLinkBusyIsSkipped)
{
    ctx.link_belegt = true;
    EXPECT_FALSE(servo_live3(ctx, 120));
    EXPECT_TRUE(module.received().isEmpty());
}

} // namespace
