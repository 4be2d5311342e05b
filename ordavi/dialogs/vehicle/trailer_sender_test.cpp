/*
 * Tests the Lorry window and sendTrailerFrame against a simulated module on the interface port.
 * They cover the three frame bytes and each light's bit, the line settings while the window is
 * open, and the resets a send makes. They also cover a send blocked by a held link, and a port
 * that is gone or cannot be opened. The fixture opens the port first, so sends go out without
 * asking.
 */
#include "dialogs/vehicle/lorry.h"
#include "dialogs/vehicle/trailer_sender.h"
#include "dialogs/vehicle/vehicle_test_support.h"
#include "link/link_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

class TrailerSender : public VehicleTest
{
  protected:
    TrailerSender()
    {
        QString error;
        EXPECT_TRUE(openInterfacePort(ctx, &error)) << qPrintable(error);
    }
    QByteArray frame(std::initializer_list<int> values)
    {
        QByteArray bytes;
        for (const int v : values)
            bytes.append(char(v));
        return bytes;
    }
};

TEST_F(TrailerSender, EachClickSendsOneFrameOfThreeBytes)
{
    const struct
    {
        int speed;
        // Each pointer to member names a box to tick in this case's window.
        std::vector<QCheckBox * Lorry::*> ticked;
        QByteArray bytes;
    } cases[] = {
        {0, {}, frame({0x40, 0x80, 0xC0})},
        {28,
         {&Lorry::Blinker_links, &Lorry::Blinker_rechts, &Lorry::Fahrlicht, &Lorry::Bremslicht,
          &Lorry::Licht2, &Lorry::Blaulicht, &Lorry::Frontblitzer, &Lorry::Licht3, &Lorry::Licht4},
         frame({0x5C, 0xBF, 0xC7})},
        {5, {&Lorry::Blinker_rechts, &Lorry::Licht4}, frame({0x45, 0x82, 0xC4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        resetSim();
        Lorry window(ctx, haupt);
        EXPECT_EQ(window.Combo1->count(), 29);
        window.Combo1->setCurrentIndex(c.speed);
        for (QCheckBox* Lorry::*box : c.ticked)
            (window.*box)->setChecked(true);
        window.Command2_Click();
        // The send does not wait for a reply, so the test waits before reading what the module
        // received.
        waitForModule(3);
        EXPECT_EQ(sim.received(), c.bytes);
        // Closing restores the interface settings before the next case builds a new window.
        window.Command1_Click();
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Each light box alone: its bit in its byte, the speed step 3 beside it.
TEST_F(TrailerSender, EachLightHasItsOwnBit)
{
    const struct
    {
        QCheckBox* Lorry::*box;
        int lights1;
        int lights2;
    } boxes[] = {
        {&Lorry::Blinker_links, 0x81, 0xC0}, {&Lorry::Blinker_rechts, 0x82, 0xC0},
        {&Lorry::Fahrlicht, 0x84, 0xC0},     {&Lorry::Bremslicht, 0x88, 0xC0},
        {&Lorry::Licht2, 0x90, 0xC0},        {&Lorry::Blaulicht, 0xA0, 0xC0},
        {&Lorry::Frontblitzer, 0x80, 0xC1},  {&Lorry::Licht3, 0x80, 0xC2},
        {&Lorry::Licht4, 0x80, 0xC4},
    };
    Lorry window(ctx, haupt);
    // Step 3 makes the first byte 64 + 3 = 0x43 in every case.
    window.Combo1->setCurrentIndex(3);
    for (const auto& b : boxes) {
        SCOPED_TRACE(qPrintable((window.*b.box)->objectName()));
        resetSim();
        (window.*b.box)->setChecked(true);
        window.Command2_Click();
        (window.*b.box)->setChecked(false);
        waitForModule(3);
        EXPECT_EQ(sim.received(), frame({0x43, b.lights1, b.lights2}));
    }
}

// The frames have line settings of their own; every way of closing the window brings back the
// interface link's. The pseudo-terminal shows the rate, odd parity and the stop bits.
TEST_F(TrailerSender, LineSettingsHoldWhileTheWindowIsOpen)
{
    // Both paths close through done, and both must bring back 4800,n,8,1.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Schließen");
        Lorry window(ctx, haupt);
        window.show();
        EXPECT_EQ(ctx.link.MSComm1.settings(), "14400,o,8,2");
        EXPECT_EQ(sim.lineSettings(), (LineProbe{14400, 'o', 8, 2}));
        if (closeBox)
            window.close();
        else
            window.Command1->click();
        EXPECT_EQ(ctx.link.MSComm1.settings(), "4800,n,8,1");
        EXPECT_EQ(sim.lineSettings(), (LineProbe{4800, 'n', 8, 1}));
        // Restoring the settings does not close the port.
        EXPECT_TRUE(ctx.link.MSComm1.isOpen()) << "the port keeps its state";
    }
}

TEST_F(TrailerSender, SendingResetsAsAReadStartsButKeepsTheLastImage)
{
    // Draining the port does not touch empfangs_puffer, so its 1025 bytes come through the send
    // unchanged.
    ctx.link.empfangs_puffer = QByteArray(1025, '\x07');
    // The reset clears indices 1 to 1030, so the last index, 1030, is cleared as well.
    ctx.decoder.speicher_bild[1030] = 9;
    ctx.editor.aktuelle_datei = QStringLiteral("list.mvr");
    sendTrailerFrame(ctx, haupt, frame({0x40, 0x80, 0xC0}));
    EXPECT_EQ(ctx.link.empfangs_puffer, QByteArray(1025, '\x07'));
    EXPECT_EQ(ctx.decoder.speicher_bild[1030], 0);
    EXPECT_TRUE(ctx.editor.aktuelle_datei.isEmpty());
    EXPECT_FALSE(haupt.enabled(MainControl::Timer2));
    EXPECT_FALSE(haupt.enabled(MainControl::Timer3));
    EXPECT_FALSE(haupt.isVisible(MainControl::Enter_Taste));
    EXPECT_EQ(haupt.caption(MainControl::Start), "C884");
    EXPECT_TRUE(ctx.link.Timer1.isEnabled()) << "the reply timer runs, and nothing waits for it";
}

TEST_F(TrailerSender, NothingIsSentWhileATransactionHoldsTheLink)
{
    {
        // While this claim exists the first send does nothing. After the block ends only the
        // second frame, starting 0x41, arrives.
        LinkClaim transaction(ctx);
        sendTrailerFrame(ctx, haupt, frame({0x40, 0x80, 0xC0}));
    }
    sendTrailerFrame(ctx, haupt, frame({0x41, 0x80, 0xC0}));
    waitForModule(3);
    EXPECT_EQ(sim.received(), frame({0x41, 0x80, 0xC0}));
}

TEST_F(TrailerSender, AdapterThatWentAwayIsToldWithItsCause)
{
    // The other end of the line goes away while the port stays open: the port check finds the
    // hang-up and cannot open the device again.
    sim.stop();
    // Answering Yes means the program goes on, and nothing is sent.
    ui.answerMessage(Answer::Yes, QStringLiteral(": M825\r\n\r\nM35"));
    sendTrailerFrame(ctx, haupt, frame({0x40, 0x80, 0xC0}));
    EXPECT_TRUE(ui.lastMessage().contains(QStringLiteral("M35")));
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(TrailerSender, PortThatCannotBeOpenedAsksWhetherToGoOn)
{
    ctx.link.MSComm1.close();
    // The path lies in the test directory and names no device, so opening fails.
    ctx.link.com_geraet = dir.filePath(QStringLiteral("no-such-port"));
    ui.answerMessage(Answer::Yes, "M35");
    sendTrailerFrame(ctx, haupt, frame({0x40, 0x80, 0xC0}));
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::Yes);
    EXPECT_TRUE(ui.lastMessage().startsWith(ctx.link.com_geraet + ": M825"))
        << "the device and the cause first";
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());

    // No ends the program, and in the tests that surfaces as the ProgramEnded exception.
    ui.answerMessage(Answer::No, "M35");
    EXPECT_THROW(sendTrailerFrame(ctx, haupt, frame({0x40, 0x80, 0xC0})), ProgramEnded);
    // Neither attempt sent a byte.
    EXPECT_TRUE(sim.received().isEmpty());
}

} // namespace
