/*
 * Runs the battery decoder on a family-8 image whose readings and thresholds are set byte by byte,
 * with a scripted UI that answers each expected message and input in order. The link fills the RAM
 * buffer from ramReply and records each CV write, so a test sees what was written. decode() copies
 * sublevel, firmware and byte-80 option from the image into the context before it receives the
 * image, since the decoder tests those fields in the context. The cases cover the normal list,
 * asking for the battery kind, zero, too-high and too-low readings, new thresholds after a CV162
 * write, and short or incomplete replies.
 */
#include "image/decoder_akku.h"
#include "image/decoder_fixture.h"

#include <utility>
#include <vector>

namespace {

struct Akku : DecoderFixture
{
    ImageBuilder image{8};
    QByteArray ramReply;
    std::vector<std::pair<int, int>> writes;
    // Reading the RAM tables copies ramReply into the RAM buffer; each write is kept as a (CV,
    // value) pair.
    AkkuLink link{[this] { ctx.link.ram_puffer = ramReply; },
                  [this](int cv, int value) { writes.emplace_back(cv, value); }};

    Akku()
    {
        qputenv("ORDAVI_LOCALE", "de_DE");
        image.fillPattern().firmware(5).sublevel(3).byte80(0).byte(157, 10).cv(22, 0);
        image.word(929, 500).word(865, 471);                 // 4,30 V and a second reading
        image.cv(162, 3).cv(172, 3).cv(163, 133).cv(164, 4); // battery kind 3
        image.cv(167, 200).cv(174, 10).cv(175, 5).cv(173, 8);
        image.kennung("MV08-Akk", "", "", "x").text(545, "AkkuWartHeader 1");
        // 225 RAM bytes whose values run 0 to 199 and then repeat; chopping one byte makes the
        // reply incomplete.
        for (int i = 0; i < 225; ++i)
            ramReply += char(i % 200);
        view.cvNummerCount = 139;
    }
    ~Akku() override { qunsetenv("ORDAVI_LOCALE"); }

    void decode()
    {
        ctx.decoder.decoder_sublevel = image.at(72);
        ctx.decoder.firmware_nr = image.at(73);
        ctx.decoder.byte80_option = image.at(80);
        receive(image);
        fill_list_akku(ctx, view, link);
    }
    // A CV above CV162 listed as its own byte.
    QString plain(int cv) const { return QStringLiteral("CV%1 = %2").arg(cv).arg(image.at(cv + 631)); }
};

TEST_F(Akku, BatteryVariantGivesTheWholeList)
{
    decode();
    EXPECT_TRUE(sameLines(view.lines, goldenLines(QStringLiteral("akku"))));

    // Column 16 holds the evaluated values: 250 for CV162 and 235,5 for CV172 with these readings.
    EXPECT_EQ(ctx.editor.cv_tabelle(162, 16), QStringLiteral("250"));
    EXPECT_EQ(ctx.editor.cv_tabelle(172, 16), QStringLiteral("235,5"));
    EXPECT_EQ(ctx.decoding.akku_spannung, QStringLiteral("4,30"));
    EXPECT_EQ(ctx.editor.cv_tabelle(163, 2), QStringLiteral("133"));
    EXPECT_EQ(ctx.editor.cv_tabelle(167, 2), QStringLiteral("200"));
    EXPECT_EQ(ctx.decoder.variante, image.at(792));
    EXPECT_EQ(view.cvNummerCount, 175);
    EXPECT_TRUE(view.cvWertWhite);
    EXPECT_FALSE(ctx.decoding.neu_lesen_anstehend);
    EXPECT_FALSE(ctx.decoding.korrektur_anstehend);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(ui.messages.size(), 0);
}

TEST_F(Akku, AskedBatteryKindIsWrittenAndAFreshReadIsDue)
{
    // A reading byte of 255 makes the decoder ask for the battery kind; the answer 3 is written to
    // CV162, a fresh read becomes due and CV162 becomes the current CV.
    image.byte(929, 255);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV162 C987")).answerInput(QStringLiteral("3"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T478"));
    decode();
    EXPECT_EQ(writes, (std::vector<std::pair<int, int>>{{162, 3}}));
    EXPECT_TRUE(ctx.decoding.neu_lesen_anstehend);
    EXPECT_EQ(ctx.editor.aktuelle_cv, 162);
    EXPECT_TRUE(ui.allUsed());
}

// An answer that is no battery type is told, naming what was typed, and the query comes again;
// cancelling it writes nothing and the read goes on.
TEST_F(Akku, AnswerOutsideOneToSixIsToldAndAskedAgain)
{
    // Each rejected answer gets a message naming it and the prompt returns, so four rejections and
    // the final empty answer make five prompts; the empty answer cancels, and the list goes on to
    // CV174.
    image.byte(929, 255).cv(162, 7);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV162 C987"));
    for (const char* answer : {"a", "9", "0", "2b"}) {
        ui.answerInput(QString::fromLatin1(answer));
        ui.answerMessage(Answer::Ok,
                         QStringLiteral("CV162: ") + QLatin1String(answer) + QStringLiteral("\r\nT946"));
    }
    ui.answerInput(QString());
    decode();
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
    EXPECT_EQ(ui.prompts.count(QStringLiteral("CV162 1-4")), 5);
    EXPECT_TRUE(writes.empty());
    EXPECT_FALSE(ctx.decoding.neu_lesen_anstehend);
    EXPECT_TRUE(view.lines.contains(QStringLiteral("CV174 = %1").arg(image.at(805))));

    // Asked again, a battery type is written.
    view = MainListView{};
    // The second run answers x and then 6, and only 6 is written.
    ui.answerMessage(Answer::Ok, QStringLiteral("CV162 C987")).answerInput(QStringLiteral("x"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV162: x\r\nT946")).answerInput(QStringLiteral("6"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T478"));
    decode();
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(u'|').toStdString();
    EXPECT_EQ(writes, (std::vector<std::pair<int, int>>{{162, 6}}));
}

TEST_F(Akku, ZeroReadingsAreReportedAndTheListGoesOn)
{
    // With both readings zero, two reports are shown, titled CV162 and CV172; the list stops
    // before CV174 and T303, yet the identification still follows and lesen_aktiv is cleared.
    image.word(929, 0).word(865, 0);
    ui.answerMessage(Answer::Ok, QStringLiteral("T497")).answerMessage(Answer::Ok, QStringLiteral("T611"));
    ctx.decoding.lesen_aktiv = true;
    decode();
    EXPECT_EQ(ctx.editor.cv_tabelle(162, 16), QStringLiteral("0"));
    EXPECT_TRUE(view.lines.contains(QStringLiteral("CV172 = 3   || 0 Volt")));
    EXPECT_FALSE(view.lines.contains(QStringLiteral("CV174 = %1").arg(image.at(805))));
    EXPECT_FALSE(view.lines.contains(QStringLiteral("T303")));
    EXPECT_TRUE(view.lines.contains(QStringLiteral("MV08-Akk")));
    EXPECT_FALSE(view.cvWertWhite);
    EXPECT_FALSE(ctx.decoding.lesen_aktiv);
    ASSERT_EQ(ui.requests.size(), 2);
    EXPECT_EQ(ui.requests.value(0).title, QStringLiteral("CV162"));
    EXPECT_EQ(ui.requests.value(1).title, QStringLiteral("CV172"));
}

TEST_F(Akku, TooHighReadingListsPlainlyAndWarns)
{
    // Kind 1 with the 4,30 V reading is too high: CV163 to CV175 are listed as plain bytes, one
    // per line, followed by a blank line and T303, and no correction flag is set.
    image.cv(162, 1);
    ui.answerMessage(Answer::Ok, QStringLiteral("T515")).answerMessage(Answer::Ok, QStringLiteral("T598"));
    decode();
    const int cv163 = int(view.lines.indexOf(QStringLiteral("CV163 = 133")));
    ASSERT_GT(cv163, 0);
    for (int cv = 164; cv <= 175; ++cv)
        EXPECT_EQ(view.lines[cv163 + cv - 163], plain(cv));
    EXPECT_EQ(view.lines[cv163 + 13], QStringLiteral(" "));
    EXPECT_EQ(view.lines[cv163 + 14], QStringLiteral("T303"));
    EXPECT_FALSE(ctx.decoding.akku_korrektur1);
}

TEST_F(Akku, TooLowReadingNamesTheVoltage)
{
    // Kind 4 with reading 280 is too low: the message names the kind and the voltage, and
    // akku_korrektur1 is set.
    image.cv(162, 4).word(929, 280);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV162 = 4\r\nT857 = "))
        .answerMessage(Answer::Ok, QStringLiteral("T598"));
    decode();
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(ctx.decoding.akku_korrektur1);
}

TEST_F(Akku, ZeroThresholdIsReportedWithoutLosingTheList)
{
    // A zero CV168 is shown as "--- Volt (0)", its raw 0 is still stored, and the list still
    // reaches T303.
    image.cv(168, 0).cv(174, 0).cv(175, 0);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV168: T633"));
    decode();
    EXPECT_TRUE(view.lines.contains(QStringLiteral("CV168 = --- Volt (0)")));
    EXPECT_TRUE(view.lines.contains(QStringLiteral("T303")));
    EXPECT_EQ(ctx.editor.cv_tabelle(168, 2), QStringLiteral("0"));
}

TEST_F(Akku, WrittenCv172IsCopiedIntoCv162)
{
    // With cv172_bestaetigt set, CV172's kind 3 is written into CV162 and the flag is cleared.
    image.cv(162, 2).cv(172, 3).word(929, 291); // 2,50 V suits kind 2
    ctx.decoding.cv172_bestaetigt = true;
    ui.answerMessage(Answer::Ok, QStringLiteral("CV162 C987"))
        .answerMessage(Answer::Ok, QStringLiteral("T478"));
    decode();
    EXPECT_EQ(writes, (std::vector<std::pair<int, int>>{{162, 3}}));
    EXPECT_FALSE(ctx.decoding.cv172_bestaetigt);
    EXPECT_TRUE(ctx.decoding.neu_lesen_anstehend);
}

TEST_F(Akku, NewThresholdsAfterTheUserWroteCv162)
{
    image.cv(162, 3).word(929, 500).cv(173, 8).cv(174, 5).cv(175, 5);
    ctx.decoding.cv162_geschrieben = 162;
    ui.answerMessage(Answer::Yes, QStringLiteral("T594"));
    decode();
    // 4,3 V for kind 3 anchors CV168 (band 42 to 43) at (500 - 18) / 2.
    const int a = 241;
    // With CV173 = 8 as the step, CV167 lies one step above a (a + 8) and CV171 three steps below
    // it (a - 24).
    EXPECT_TRUE(view.lines.contains(QStringLiteral("T469 = 250")));
    EXPECT_TRUE(view.lines.contains(QStringLiteral("T476")));
    EXPECT_TRUE(ctx.decoding.korrektur_anstehend);
    EXPECT_EQ(ctx.decoding.cv168_wert, a);
    EXPECT_EQ(ctx.decoding.cv167_wert, a + 8);
    EXPECT_EQ(ctx.decoding.cv171_wert, a - 24);
    EXPECT_EQ(ctx.decoding.cv162_geschrieben, 0);

    // Thresholds a byte cannot hold are not queued, and the user is told: a step of 127 puts
    // CV167 at 241 + 127 and CV171 at 241 - 3 * 127.
    ctx.decoding.korrektur_anstehend = false;
    ctx.decoding.cv162_geschrieben = 162;
    image.cv(173, 127);
    ui.answerMessage(Answer::Yes);
    // The message lists all five thresholds: 241 + 127 = 368 and 241 - 3 * 127 = -140, both
    // outside 0 to 255, so nothing is queued.
    ui.answerMessage(
        Answer::Ok,
        QStringLiteral("T500\r\nCV167 = 368, CV168 = 241, CV169 = 114, CV170 = -13, CV171 = -140"));
    view = MainListView{};
    decode();
    EXPECT_FALSE(ctx.decoding.korrektur_anstehend);
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
}

// A reading that the battery type accepts but that lies outside every band of its thresholds
// (0,80 V for one cell), or a type the program has no bands for: Yes calculates nothing, and the
// user is told so with the type and the voltage.
TEST_F(Akku, YesWithoutABandForTheReadingSaysNothingWasCalculated)
{
    const struct
    {
        int kind;
        int reading;
        const char* told;
    } cases[] = {{1, 94, "T503\r\n\r\nCV162 = 1\r\nT857 = 0,80"},
                 {7, 500, "T503\r\n\r\nCV162 = 7\r\nT857 = 4,30"}};
    // Each case resets cv162_geschrieben and the queued flag, so the two runs do not affect each
    // other.
    for (const auto& c : cases) {
        image.cv(162, c.kind).cv(172, c.kind).word(929, c.reading);
        ctx.decoding.cv162_geschrieben = 162;
        ctx.decoding.korrektur_anstehend = false;
        ui.answerMessage(Answer::Yes, QStringLiteral("T594"))
            .answerMessage(Answer::Ok, QString::fromLatin1(c.told));
        view = MainListView{};
        decode();
        EXPECT_TRUE(ui.allUsed()) << c.kind << ": " << ui.messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(view.lines.contains(QStringLiteral("T472"))) << c.kind;
        EXPECT_FALSE(ctx.decoding.korrektur_anstehend) << c.kind;
        EXPECT_EQ(ctx.decoding.cv162_geschrieben, 0) << c.kind;
        EXPECT_TRUE(writes.empty()) << c.kind;
    }
}

TEST_F(Akku, IncompleteRamReplyLeavesOnlyTheRamTablesOut)
{
    // One byte short of the 225 expected: the identification still shows, but the RAM tables
    // (T575) do not.
    ramReply.chop(1);
    decode();
    EXPECT_TRUE(view.lines.contains(QStringLiteral("MV08-Akk")));
    EXPECT_FALSE(view.lines.contains(QStringLiteral("T575")));
}

TEST_F(Akku, ShortImageEmptiesTheListAndSaysSo)
{
    image.byte(929, 0);
    // The image, cut at 700 bytes, ends before byte 792, which is read first, so the decoder
    // throws at once; after message T100 the list is empty and the label is hidden.
    ctx.link.empfangs_puffer = image.data().left(700);
    ui.answerMessage(Answer::Ok, QStringLiteral("T100"));
    fill_list_akku(ctx, view, link);
    EXPECT_TRUE(view.lines.isEmpty());
    EXPECT_FALSE(view.programmKennung.visible);
}

} // namespace
