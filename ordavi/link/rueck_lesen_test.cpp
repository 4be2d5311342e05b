#include "link/link_fixture_test_support.h"
#include "link/rueck_lesen.h"
#include "tests/support/image_builder.h"

namespace {

using Kind = SimFault::Kind;

// An MV05 read before: ATmega168, list version 0, the older layout (bytes 1 and 2 add up to 172).
class RueckLesen : public LinkTest
{
  protected:
    RueckLesen()
    {
        ctx.decoder.decoder_typ = 1;
        ctx.link.kennung_vorher = "15";
        ctx.decoder.ist_atmega168 = true;
        ctx.decoder.decoder_version = "M298";
        ctx.link.cv_rueckgelesen[29] = "old";
        haupt.list = QStringList{"CV1  = 3"};
        sim.setFamily("15");
        sim.setImage(image.data());
    }
    ImageBuilder image = ImageBuilder(1).fillPattern().byte(1, 100).byte(2, 72).listenVersion(0).cv(29, 6);

    void expectWriteAllRestored()
    {
        EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), "C887");
        EXPECT_TRUE(haupt.enabled(MainControl::Alle_speichern));
        EXPECT_EQ(haupt.mousePointer, MousePointer::Default);
        EXPECT_FALSE(ctx.link.pruefung_ok);
    }
};

TEST_F(RueckLesen, SameDecoderWithItsLayoutIsConfirmed)
{
    decoder_rueck_lesen(ctx, haupt);

    EXPECT_EQ(sim.received(), "%ER");
    EXPECT_TRUE(ctx.link.pruefung_ok);
    EXPECT_EQ(ctx.link.version_text, "M298");
    EXPECT_EQ(ctx.link.kennung_rueck, "15");
    EXPECT_EQ(ctx.link.cv_rueckgelesen[29], "6");
    for (int p = 1; p <= 512; ++p)
        ASSERT_EQ(ctx.decoder.speicher_bild[p], image.at(p)) << p;
    // The caller captions the button and restores the pointer.
    EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), "C262");
    EXPECT_FALSE(haupt.enabled(MainControl::Alle_speichern));
}

TEST_F(RueckLesen, OneKilobyteImageAndAStrayByteBehindIt)
{
    ctx.decoder.decoder_typ = 7;
    ctx.link.kennung_vorher = "27";
    ctx.decoder.ist_atmega168 = false;
    ctx.decoder.ist_atmega328 = true;
    ctx.decoder.listen_version = 1;
    const ImageBuilder mv07 = ImageBuilder(7).fillPattern().byte(1, 100).byte(2, 72).listenVersion(1);
    sim.setFamily("27");
    sim.setImage(mv07.data());
    sim.setFault(simFault(Kind::ExtraByte, "ER"));

    decoder_rueck_lesen(ctx, haupt);

    EXPECT_TRUE(ctx.link.pruefung_ok);
    EXPECT_EQ(ctx.decoder.speicher_bild[1024], mv07.at(1024));
    EXPECT_EQ(ctx.link.Timer1.interval(), ctx.link.replyTimeMs);
}

TEST_F(RueckLesen, WrongCheckByteClearsTheScreen)
{
    sim.setFault(simFault(Kind::WrongCheckByte, "ER"));
    ui.answerMessage(Answer::Ok, "M273");

    decoder_rueck_lesen(ctx, haupt);

    EXPECT_FALSE(ctx.link.pruefung_ok);
    EXPECT_TRUE(haupt.list.isEmpty());
    EXPECT_EQ(haupt.caption(MainControl::Start), "C884");
    EXPECT_FALSE(haupt.isVisible(MainControl::Programm_Kennung));
    EXPECT_EQ(ctx.decoder.speicher_bild[3], 0);
    EXPECT_EQ(ctx.link.cv_rueckgelesen[29], "old");
}

TEST_F(RueckLesen, ShortImageTimesOutWithThePortOpen)
{
    sim.setFault(simFault(Kind::Truncated, "ER"));
    ui.answerMessage(Answer::Ok, "M233");
    decoder_rueck_lesen(ctx, haupt);
    expectWriteAllRestored();
    EXPECT_TRUE(ctx.link.MSComm1.isOpen());
    EXPECT_EQ(ctx.link.empfangs_puffer, image.data()) << "what arrived, without its check byte";
}

TEST_F(RueckLesen, SilentDecoderClosesThePort)
{
    sim.setFault(simFault(Kind::Silence, "%"));
    ui.answerMessage(Answer::Ok, "M233");
    decoder_rueck_lesen(ctx, haupt);
    expectWriteAllRestored();
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
    EXPECT_EQ(ctx.link.timeout_flag, 0);
}

TEST_F(RueckLesen, AnotherDecoderIsTakenOverOnlyOnYes)
{
    sim.setFamily("16");
    sim.setImage(image.data());
    ui.answerMessage(Answer::No, "M95\r\nM632");
    decoder_rueck_lesen(ctx, haupt);
    EXPECT_FALSE(ctx.link.pruefung_ok);
    EXPECT_EQ(ctx.link.kennung_vorher, "15");

    ui.answerMessage(Answer::Yes, "M95\r\nM632");
    decoder_rueck_lesen(ctx, haupt);
    EXPECT_TRUE(ctx.link.pruefung_ok);
    EXPECT_EQ(ctx.link.kennung_vorher, "16");
}

TEST_F(RueckLesen, FamilyWithoutImageLengthIsRefused)
{
    ctx.decoder.decoder_typ = 81;
    ui.answerMessage(Answer::Ok, "M234\r\nM572");
    decoder_rueck_lesen(ctx, haupt);
    EXPECT_FALSE(ctx.link.pruefung_ok);
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
    EXPECT_TRUE(sim.received().isEmpty());
}

} // namespace
