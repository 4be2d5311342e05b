#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "link/schreibe_cv.h"
#include "link/wartung.h"

using Protocol::bytes;

namespace {

using Kind = SimFault::Kind;
using Wartung = LinkTest;

TEST_F(Wartung, HeaderGoesWithItsAddressAndSixCharacters)
{
    ctx.link.wartung_zusatz = "01";
    ctx.link.wartung_lang = true;
    ui.answerMessage(Answer::Ok, "M295");

    EXPECT_TRUE(wartung_schreiben(ctx, "01 Kundendienst", "KAMP17"));

    EXPECT_EQ(sim.requests(),
              (QList<QByteArray>{"%", "EWX", bytes({2, 40, 75, 65, 77, 80, 49, 55, 48, 49, 28})}));
}

TEST_F(Wartung, EntryTakesDayMonthAndYearOfTheDate)
{
    // Any two characters identify: the log is not tied to a family.
    SimFault otherCode = simFault(Kind::OtherFamily, "%");
    otherCode.otherFamily = "xy";
    sim.setFault(otherCode);
    ctx.link.wartung_zusatz = "12";
    ctx.link.ohne_meldung = true;

    EXPECT_TRUE(wartung_schreiben(ctx, "12 Reifen gewechselt", "05.03.2024"));

    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWB", bytes({48, 53, 48, 51, 50, 52, 49, 50, 145})}));
}

// The entry is for the decoder whose list is shown: another kind of decoder answering in its place
// is told in the one box of the single write and gets nothing after its identification. A decoder
// of the list's kind takes it, whichever code it answers.
TEST_F(Wartung, AnotherKindOfDecoderGetsNoEntry)
{
    ctx.link.wartung_zusatz = "12";
    ctx.link.ohne_meldung = true;
    ctx.editor.tableFamily = 7;
    sim.setFamily("15");
    ui.answerMessage(Answer::Ok, "M201\r\nM202 MV07\r\n\r\nM206\r\n\r\nM215");

    EXPECT_FALSE(wartung_schreiben(ctx, "12 Reifen gewechselt", "05.03.2024"));
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
    EXPECT_TRUE(refusedForAnotherDecoder(ctx)) << "the read that follows the entry is left out";

    resetSim();
    ctx.editor.tableFamily = 0;
    sim.setFamily("24");
    EXPECT_TRUE(wartung_schreiben(ctx, "12 Reifen gewechselt", "05.03.2024"));
    EXPECT_EQ(sim.requests().size(), 3);
}

TEST_F(Wartung, TextThatDoesNotFitItsFrameIsRefusedBeforeTheWire)
{
    const struct
    {
        const char* line;
        const char* text;
        const char* code;
        bool lang;
    } cases[] = {
        {"01 Kundendienst", "05.03.2024", "01", false}, // the header without the password
        {"01 Kundendienst", "KAMP1", "01", true},
        {"01 Kundendienst", "KAMP177", "01", true}, // the header takes six characters, no more
        {"01 Kundendienst", "KAMP17", "01", false}, // the header never takes the short frame
        {"12 Reifen", "5.3.2024", "12", false},
        {"12 Reifen", "KAMP17", "12", false},
        {"12 Reifen", "05.03.2024", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ctx.link.wartung_zusatz = c.code;
        ctx.link.wartung_lang = c.lang;
        ui.answerMessage(Answer::Ok, "M573");
        EXPECT_FALSE(wartung_schreiben(ctx, c.line, c.text));
    }
    EXPECT_TRUE(sim.received().isEmpty());
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());
}

TEST_F(Wartung, RefusalsAreReported)
{
    ctx.link.wartung_zusatz = "12";
    sim.setFault(simFault(Kind::Refusal, "EWB"));
    ui.answerMessage(Answer::Ok, "M294");
    EXPECT_FALSE(wartung_schreiben(ctx, "12 Reifen", "05.03.2024"));

    sim.setFault(simFault(Kind::Refusal, "frame"));
    ui.answerMessage(Answer::Ok, "M83\r\nM84");
    EXPECT_FALSE(wartung_schreiben(ctx, "12 Reifen", "05.03.2024"));
}

} // namespace
