#include "app/decoder_version.h"
#include "link/link_fixture_test_support.h"
#include "link/rueck_lesen.h"
#include "tests/support/image_builder.h"

namespace {

using Kind = SimFault::Kind;

// An MV05 read before: ATmega168, list version 0, the 172 layout: its top step (byte 1), which the
// user set, and byte 2 do not add up to 184.
class RueckLesen : public LinkTest
{
  protected:
    RueckLesen()
    {
        ctx.decoder.decoder_typ = 1;
        ctx.editor.tableFamily = 1;
        ctx.link.kennung_vorher = "15";
        ctx.decoder.ist_atmega168 = true;
        setDecoderVersion(ctx, 298);
        ctx.link.cv_rueckgelesen[29] = "old";
        haupt.list = QStringList{"CV1  = 3"};
        sim.setFamily("15");
        sim.setImage(image.data());
    }
    ImageBuilder image = ImageBuilder(1).fillPattern().byte(1, 100).byte(2, 9).listenVersion(0).cv(29, 6);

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
    EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::Confirmed);

    EXPECT_EQ(sim.received(), "%ER");
    EXPECT_TRUE(ctx.link.pruefung_ok);
    EXPECT_EQ(ctx.link.version_text, 298);
    EXPECT_EQ(ctx.link.kennung_rueck, "15");
    EXPECT_EQ(ctx.link.cv_rueckgelesen[29], "6");
    for (int p = 1; p <= 512; ++p)
        ASSERT_EQ(ctx.decoder.speicher_bild[p], image.at(p)) << p;
    // The caller captions the button and restores the pointer.
    EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), "C262");
    EXPECT_FALSE(haupt.enabled(MainControl::Alle_speichern));
}

// A list opened without reading the decoder leaves its generation, firmware and option byte
// unknown; the confirmed read-back takes them from the decoder, as a read would.
TEST_F(RueckLesen, TheConfirmedDecoderGivesItsVersionBytes)
{
    // Image bytes 72, 73 and 80 of a vehicle decoder; byte 479 of the XT module, whose generation
    // is always 3.
    const struct
    {
        const char* family;
        int decoderTyp, sublevel, firmware, option;
    } cases[] = {{"15", 1, 2, 1, 0}, {"27", 7, 4, 5, 1}, {"80", 80, 3, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const bool mv07 = c.decoderTyp == 7;
        ImageBuilder image(c.decoderTyp);
        image.fillPattern().byte(1, 100).byte(2, 9).listenVersion(mv07 ? 1 : 0);
        if (c.decoderTyp == 80)
            image.sublevel(0).byte(479, c.firmware);
        else
            image.sublevel(c.sublevel).firmware(c.firmware).byte80(c.option);
        resetSim();
        sim.setFamily(c.family);
        sim.setImage(image.data());
        ctx.decoder.decoder_typ = c.decoderTyp;
        ctx.editor.tableFamily = c.decoderTyp;
        ctx.link.kennung_vorher = QLatin1String(c.family);
        ctx.decoder.ist_atmega168 = !mv07;
        ctx.decoder.ist_atmega328 = mv07;
        ctx.decoder.listen_version = mv07 ? 1 : 0;
        ctx.decoder.decoder_sublevel = 0;
        ctx.decoder.firmware_nr = 0;
        ctx.decoder.byte80_option = 0;
        ASSERT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::Confirmed);
        EXPECT_EQ(ctx.decoder.decoder_sublevel, c.sublevel);
        EXPECT_EQ(ctx.decoder.firmware_nr, c.firmware);
        EXPECT_EQ(ctx.decoder.byte80_option, c.option);
    }
}

TEST_F(RueckLesen, OneKilobyteImageAndAStrayByteBehindIt)
{
    ctx.decoder.decoder_typ = 7;
    ctx.editor.tableFamily = 7;
    ctx.link.kennung_vorher = "27";
    ctx.decoder.ist_atmega168 = false;
    ctx.decoder.ist_atmega328 = true;
    ctx.decoder.listen_version = 1;
    const ImageBuilder mv07 = ImageBuilder(7).fillPattern().byte(1, 100).byte(2, 9).listenVersion(1);
    sim.setFamily("27");
    sim.setImage(mv07.data());
    sim.setFault(simFault(Kind::ExtraByte, "ER"));

    decoder_rueck_lesen(ctx, haupt);

    EXPECT_TRUE(ctx.link.pruefung_ok);
    EXPECT_EQ(ctx.decoder.speicher_bild[1024], mv07.at(1024));
    EXPECT_EQ(ctx.link.Timer1.interval(), ctx.link.replyTimeMs);
}

// An image that fails its check byte is a fault of the line: told once with the time-outs' words,
// and the screen keeps the list the values belong to.
TEST_F(RueckLesen, WrongCheckByteIsALineFault)
{
    sim.setFault(simFault(Kind::WrongCheckByte, "ER"));
    ui.answerMessage(Answer::Ok);

    EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::LineFault);

    EXPECT_EQ(ui.messages, QStringList{"M273\r\nM215"});
    expectWriteAllRestored();
    EXPECT_EQ(haupt.list, QStringList{"CV1  = 3"});
    EXPECT_EQ(ctx.decoder.speicher_bild[3], 0);
    EXPECT_EQ(ctx.link.cv_rueckgelesen[29], "old");
}

// A decoder that stops answering is told once: the time-out, and that nothing was written.
TEST_F(RueckLesen, ShortImageTimesOutWithThePortOpen)
{
    sim.setFault(simFault(Kind::Truncated, "ER"));
    ui.answerMessage(Answer::Ok);
    EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::LineFault);
    EXPECT_EQ(ui.messages, QStringList{"M233\r\nM215"});
    expectWriteAllRestored();
    EXPECT_TRUE(ctx.link.MSComm1.isOpen());
    EXPECT_EQ(ctx.link.empfangs_puffer, image.data()) << "what arrived, without its check byte";
}

TEST_F(RueckLesen, SilentDecoderClosesThePort)
{
    sim.setFault(simFault(Kind::Silence, "%"));
    ui.answerMessage(Answer::Ok);
    EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::LineFault);
    EXPECT_EQ(ui.messages, QStringList{"M233\r\nM215"});
    expectWriteAllRestored();
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
    EXPECT_EQ(ctx.link.timeout_flag, 0);
}

// An MV05 of the other identification ("25", with list files of its own) is the same kind of
// decoder: the user decides whether it takes the values.
TEST_F(RueckLesen, AnotherIdentificationOfTheSameKindIsTakenOverOnlyOnYes)
{
    sim.setFamily("25");
    ui.answerMessage(Answer::No, "M95\r\nM632");
    EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::NotConfirmed);
    EXPECT_FALSE(ctx.link.pruefung_ok);
    EXPECT_EQ(ctx.link.kennung_vorher, "15");

    ui.answerMessage(Answer::Yes, "M95\r\nM632");
    EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::Confirmed);
    EXPECT_TRUE(ctx.link.pruefung_ok);
    EXPECT_EQ(ctx.link.kennung_vorher, "25");
}

// Another kind of decoder, or a device the program does not know, is asked for nothing more than
// its identification, and nothing is asked of the user.
TEST_F(RueckLesen, AnotherKindOfDecoderIsRefusedAtItsIdentification)
{
    for (const char* family : {"16", "27", "A7", "80", "99"}) {
        SCOPED_TRACE(family);
        resetSim();
        sim.setFamily(family);
        EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::OtherDecoder);
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
        EXPECT_EQ(ctx.link.kennung_rueck, QLatin1String(family));
        EXPECT_FALSE(ctx.link.pruefung_ok);
        EXPECT_EQ(ctx.link.kennung_vorher, "15");
        EXPECT_EQ(ctx.link.cv_rueckgelesen[29], "old");
        EXPECT_EQ(haupt.mousePointer, MousePointer::Default);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// No write knows the module of the second kind: its own identification ends the read-back with one
// box, and its image is not asked for. Any other kind answering for its list is another decoder.
TEST_F(RueckLesen, TheModuleOfTheSecondKindIsToldOnceAtItsIdentification)
{
    ctx.decoder.decoder_typ = 81;
    ctx.editor.tableFamily = 81;
    sim.setFamily("81");
    ui.answerMessage(Answer::Ok, "M797\r\nM215");
    EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::NoWrites);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
    expectWriteAllRestored();

    resetSim();
    sim.setFamily("80");
    EXPECT_EQ(decoder_rueck_lesen(ctx, haupt), ReadBack::OtherDecoder);
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
}

} // namespace
