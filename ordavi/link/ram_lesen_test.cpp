/*
 * Drives both RAM reads against the simulated module. The cases cover a whole block, a longer
 * reply cut to 225 bytes, a truncated reply kept with the long interval still set, silence at
 * identification closing the port, and a family that is not awaited.
 */
#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "link/ram_lesen.h"

namespace {

using Kind = SimFault::Kind;

class RamLesen : public LinkTest
{
  protected:
    RamLesen()
    {
        // Family 7 is awaited. A preset image byte lets the first test see the read clear it.
        ctx.decoder.decoder_typ = 7;
        ctx.decoder.speicher_bild[5] = 9;
        sim.setFamily("27");
        sim.setRam(block(512));
    }
    static QByteArray block(int length) { return QByteArray(length, 'r'); }
};

TEST_F(RamLesen, WholeBlockEndsTheWaitAtOnce)
{
    EXPECT_TRUE(lese_ram(ctx, haupt));
    EXPECT_EQ(sim.received(), "%RR");
    EXPECT_EQ(ctx.link.ram_puffer, block(512));
    EXPECT_EQ(ctx.link.kennung_rueck, "27");
    EXPECT_EQ(ctx.decoder.speicher_bild[5], 0);
    EXPECT_EQ(ctx.link.Timer1.interval(), ctx.link.replyTimeMs);
    EXPECT_EQ(haupt.mousePointer, MousePointer::Default);
}

TEST_F(RamLesen, SpeedTablesTakeTheFirst225BytesOfALongerReply)
{
    sim.setRam(block(225));
    sim.setFault(simFault(Kind::ExtraByte, "RR"));
    EXPECT_TRUE(lese_ram_tabellen(ctx, haupt));
    EXPECT_EQ(ctx.link.ram_puffer, block(225));
    EXPECT_EQ(haupt.mousePointer, MousePointer::Hourglass) << "the read-out goes on and restores it";
}

TEST_F(RamLesen, ShortReplyTimesOutAndKeepsWhatArrived)
{
    sim.setFault(simFault(Kind::Truncated, "RR"));
    ui.answerMessage(Answer::Ok, "M233");
    EXPECT_FALSE(lese_ram(ctx, haupt));
    // The 512-byte block arrives one byte short, and those 511 bytes stay in ram_puffer.
    EXPECT_EQ(ctx.link.ram_puffer, block(511));
    EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), "C887");
    EXPECT_TRUE(haupt.enabled(MainControl::Alle_speichern));
    EXPECT_EQ(ctx.link.Timer1.interval(), ctx.link.longReplyTimeMs) << "the next transactions wait long too";
    EXPECT_TRUE(ctx.link.MSComm1.isOpen());
}

TEST_F(RamLesen, SilentDecoderClosesThePort)
{
    sim.setFault(simFault(Kind::Silence, "%"));
    ui.answerMessage(Answer::Ok, "M233");
    EXPECT_FALSE(lese_ram_tabellen(ctx, haupt));
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
    EXPECT_EQ(haupt.mousePointer, MousePointer::Default);
}

TEST_F(RamLesen, OtherFamiliesAreNotAwaited)
{
    ctx.decoder.decoder_typ = 1;
    sim.setFamily("15");
    sim.setFault(simFault(Kind::Silence, "RR")); // an MV05 has no RAM to hand out
    EXPECT_FALSE(lese_ram(ctx, haupt));
    // Gives the module time to take the request, so received() shows "RR" was sent even though no
    // reply was awaited.
    waitForModule(3);
    EXPECT_EQ(sim.received(), "%RR");
    EXPECT_TRUE(ctx.link.ram_puffer.isEmpty());
}

} // namespace
