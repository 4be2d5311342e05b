#include "link/image_read.h"
#include "link/link_fixture_test_support.h"
#include "link/link_frame.h"
#include "link/protocol.h"
#include "link/ram_lesen.h"
#include "link/rueck_lesen.h"
#include "link/servo_live.h"
#include "link/wartung.h"

#include <QDeadlineTimer>

namespace {

using Kind = SimFault::Kind;

class LinkFrame : public LinkTest
{
  protected:
    // Identifies the decoder and waits until the stray byte behind its reply is waiting too.
    void identifyWithStrayByteBehind()
    {
        QByteArray kennung;
        ASSERT_TRUE(identifyDecoder(ctx, haupt, kennung));
        EXPECT_EQ(kennung, "28");
        QDeadlineTimer deadline(10000);
        while (ctx.link.MSComm1.bytesWaiting() == 0 && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(ctx.link.MSComm1.bytesWaiting(), 1);
    }
};

TEST_F(LinkFrame, AByteTrailingAReplyIsNotTakenIntoTheNext)
{
    // A 1 KB image whose last data byte is the check byte of the image shifted behind the stray
    // byte 0: shifted by one, it would pass its check.
    QByteArray image(1024, '\0');
    int sum = 0;
    for (int i = 0; i < 1023; ++i) {
        image[i] = char((7 * i + 3) % 256);
        sum += quint8(image[i]);
    }
    image[1023] = char(sum % 256);
    sim.setImage(image);
    sim.setFault(simFault(Kind::LateByte, "%"));
    ASSERT_TRUE(portOpenOrReport(ctx));

    identifyWithStrayByteBehind();
    ASSERT_EQ(fetchDecoderImage(ctx, haupt, 1024), ImageRead::Taken);
    for (int p = 1; p <= 1024; ++p)
        ASSERT_EQ(ctx.decoder.speicher_bild[p], quint8(image[p - 1])) << p;

    identifyWithStrayByteBehind();
    QByteArray reply;
    ASSERT_TRUE(exchangeRequest(ctx, Protocol::WriteCv, 1, reply));
    EXPECT_EQ(reply, Protocol::bytes({6}));
}

// On a stalled machine the reply and the end of the reply time can reach the waiting program in
// the same moment: a reply that is whole when the wait wakes counts, for the decoder did answer.
TEST_F(LinkFrame, AWholeReplyCountsWhenTheReplyTimeRanOutBesideIt)
{
    ASSERT_TRUE(portOpenOrReport(ctx));
    stallUntilReplyAndTimeOut(2);
    QByteArray kennung;
    EXPECT_TRUE(exchangeRequest(ctx, Protocol::Identify, 2, kennung));
    EXPECT_EQ(kennung, "28");
    EXPECT_EQ(ctx.link.timeout_flag, 0);
}

// A port that cannot be opened, missing or held by another program, fails the transaction with the
// device and the cause in the user's language; the program goes on.
TEST_F(LinkFrame, PortThatCannotBeOpenedFailsEveryTransaction)
{
    SerialPort otherProgram;
    otherProgram.setDevice(sim.devicePath());
    ASSERT_TRUE(otherProgram.open());
    const struct
    {
        QString device;
        const char* cause;
    } ports[] = {
        {QStringLiteral("/dev/ordavi-no-such-port"), ": M825"},
        {sim.devicePath(), ": M807"},
    };
    ctx.link.wartung_zusatz = "12";
    const struct
    {
        const char* name;
        std::function<void()> run;
        bool writeAllRestored;
        QString after; // what the transaction's one box says after the cause
    } cases[] = {
        {"servo position", [&] { servo_live1(ctx, haupt, 5); }, false, {}},
        {"maintenance entry",
         [&] { EXPECT_FALSE(wartung_schreiben(ctx, "12 Reifen", "05.03.2024")); },
         false,
         {}},
        {"read-back", [&] { EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::LineFault); }, true,
         "\r\nM215"},
        {"RAM read", [&] { EXPECT_FALSE(lese_ram(ctx, haupt)); }, true, {}},
    };
    for (const auto& port : ports) {
        ctx.link.com_geraet = port.device;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + (QStringLiteral(" on ") + port.device).toStdString());
            haupt = FakeMainControls();
            ctx.decoder.decoder_typ = 8;
            ui.answerMessage(Answer::Ok, port.device + QLatin1String(port.cause) + c.after);
            EXPECT_NO_THROW(c.run());
            EXPECT_TRUE(ui.allUsed());
            EXPECT_FALSE(ctx.link.link_belegt);
            if (c.writeAllRestored) {
                EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), "C887");
                EXPECT_TRUE(haupt.enabled(MainControl::Alle_speichern));
            }
        }
    }
    EXPECT_TRUE(sim.received().isEmpty());
}

} // namespace
