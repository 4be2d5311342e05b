#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "link/wartung.h"

using Protocol::bytes;

namespace {

const QByteArray ack = bytes({6});

class Wartung : public LinkTest
{
  protected:
    void answerAll(const QByteArray& kennung = "28")
    {
        module.answer(1, kennung).answer(3, ack).answer(1, ack);
    }
};

TEST_F(Wartung, HeaderGoesWithItsAddressAndSixCharacters)
{
    module.answer(1, "28").answer(3, ack).answer(11, ack);
    ctx.wartung_zusatz = "01";
    ctx.wartung_lang = true;
    ui.answerMessage(Answer::Ok, "M295");

    EXPECT_TRUE(wartung_schreiben(ctx, "01 Kundendienst", "KAMP17"));

    EXPECT_EQ(module.requests,
              (QList<QByteArray>{"%", "EWX", bytes({2, 40, 75, 65, 77, 80, 49, 55, 48, 49, 28})}));
}

TEST_F(Wartung, EntryTakesDayMonthAndYearOfTheDate)
{
    // Any two characters identify: the log is not tied to a family.
    module.answer(1, "xy").answer(3, ack).answer(9, ack);
    ctx.wartung_zusatz = "12";
    ctx.ohne_meldung = true;

    EXPECT_TRUE(wartung_schreiben(ctx, "12 Reifen gewechselt", "05.03.2024"));

    EXPECT_EQ(module.requests, (QList<QByteArray>{"%", "EWB", bytes({48, 53, 48, 51, 50, 52, 49, 50, 145})}));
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
        {"01 Kundendienst", "KAMP17", "01", false}, // the header never takes the short frame
        {"12 Reifen", "5.3.2024", "12", false},
        {"12 Reifen", "KAMP17", "12", false},
        {"12 Reifen", "05.03.2024", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ctx.wartung_zusatz = c.code;
        ctx.wartung_lang = c.lang;
        ui.answerMessage(Answer::Ok, "M573");
        EXPECT_FALSE(wartung_schreiben(ctx, c.line, c.text));
    }
    EXPECT_TRUE(module.received().isEmpty());
    EXPECT_FALSE(ctx.MSComm1.isOpen());
}

TEST_F(Wartung, RefusalsAreReported)
{
    ctx.wartung_zusatz = "12";
    module.answer(1, "28").answer(3, bytes({21}));
    ui.answerMessage(Answer::Ok, "M294");
    EXPECT_FALSE(wartung_schreiben(ctx, "12 Reifen", "05.03.2024"));

    module.answer(1, "28").answer(3, ack).answer(9, bytes({21}));
    ui.answerMessage(Answer::Ok, "M83\r\nM84");
    EXPECT_FALSE(wartung_schreiben(ctx, "12 Reifen", "05.03.2024"));
}

} // namespace
