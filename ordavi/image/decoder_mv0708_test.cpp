/*
 * Tests fill_list_mv0708 on ImageBuilder images for decoder type 7. The fixture builds a
 * firmware-2, sublevel-4 image with servo words, identity and signature bytes, and a text 601.
 * Each test changes a few bytes, and decodeWithBytes copies the read-out bytes into ctx, receives
 * the image and decodes it. The results are checked against the golden "mv0708" lines, column 2 of
 * the CV table, the chooser count and the captions.
 */
#include "image/decoder_fixture.h"
#include "image/decoder_mv0708.h"
#include "tests/support/list_ends.h"
#include "tools/decoder-sim/image_layouts.h"

namespace {

struct Mv0708 : DecoderFixture
{
    ImageBuilder image{7};

    Mv0708()
    {
        // The builder is shared by all cases of a test, so a later case still sees every byte an
        // earlier case set unless it sets that byte again.
        image.fillPattern().sublevel(4).firmware(2).byte80(1).byte(157, 200).listenVersion(1);
        image.cv(56, 2).cv(184, 0).cv(183, 5).cv(22, 0);
        image.word(353, 0).word(355, 1000).byte(350, 17);
        image.kennung("MV07", "T2", "T3", "").signatur('J', 48, '2', 0x31, '3', 16, "AB");
        image.text(545, "Wartung:Header! ");
        ctx.texts.sprach_index = 1;
        ctx.texts.texte_var[601] = QStringLiteral("601 Wort und mehr");
        // 139 is the chooser count before decoding; the tests check whether the decoder raises it,
        // lowers it or leaves it as it is.
        view.cvNummerCount = 139;
    }

    // Mirrors the read-out: sublevel, firmware number and the byte-80 option come from image bytes
    // 72, 73 and 80, and they must be in ctx before fill_list_mv0708 runs.
    void decodeWithBytes()
    {
        ctx.decoder.decoder_sublevel = image.at(72);
        ctx.decoder.firmware_nr = image.at(73);
        ctx.decoder.byte80_option = image.at(80);
        receive(image);
        ASSERT_TRUE(fill_list_mv0708(ctx, view));
    }
};

TEST_F(Mv0708, StandardVariantUpToCv200)
{
    decodeWithBytes();
    EXPECT_TRUE(sameLines(view.lines, goldenLines(QStringLiteral("mv0708"))));
    EXPECT_EQ(view.cvNummerCount, 200);
    // The servo line shows the address word; the table keeps the CV's own byte.
    EXPECT_EQ(ctx.editor.cv_tabelle(14, 2), QStringLiteral("17"));
    // CV12 keeps image byte 347, even though its line carries servo 1's address word.
    EXPECT_EQ(ctx.editor.cv_tabelle(12, 2), QString::number(image.at(347)));
    EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("-24"));
    for (const layouts::CvRow& row : layouts::extensionRows())
        EXPECT_EQ(ctx.editor.cv_tabelle(row.cv, 2), QString::number(image.at(row.position)))
            << "CV" << row.cv;
    EXPECT_EQ(ctx.decoding.servo2_adresse, 1000);
    EXPECT_EQ(ctx.decoder.variante_cv183, 5);
    EXPECT_EQ(ctx.decoder.variante, 0);
    EXPECT_EQ(view.programmKennung.caption,
              QStringLiteral("| MV07     | T3       | J 31. T423 2030 #23 AB |  Wort und mehr Wort = 5"));
    EXPECT_EQ(view.cvZeile.caption,
              QStringLiteral("CV2=137 CV5=10 CV24=231 CV25=21 CV27=245 CV28=238 CV69=1 CV100=119 CV113=210"));
    EXPECT_EQ(ctx.decoding.signatur_teil2, QVariant(2030));
    EXPECT_EQ(ctx.decoding.signatur_teil4, QVariant(QStringLiteral("T423")));
}

TEST_F(Mv0708, EndsOfTheCvLinesAndTheChooser)
{
    struct Case
    {
        int firmware, cv56, byte80, variante, sublevel, chooserBefore;
        const char* lastCvLine; // byte 831, 815 (the variant byte) or 790
        int chooserAfter;
    };
    // The last CV line is two above "T303". Firmware 2 with CV56 = 2, byte 80 set and variant 0
    // runs to CV200, with chooser 200. CV56 = 5, a cleared byte 80 or variant 1 stop it at CV184.
    // Firmware 0 stops at CV159 while the chooser follows sublevel and variant: 160 for sublevel
    // 3, 182 for sublevel 2 with variant 1, and 159 for variant 0. A chooser already at 190 stays
    // at 190.
    const Case cases[] = {
        {2, 2, 1, 0, 4, 139, "CV200 = 47", 200}, {2, 5, 1, 0, 4, 139, "CV184 = 0", 184},
        {2, 2, 0, 0, 4, 139, "CV184 = 0", 184},  {2, 2, 1, 1, 4, 139, "CV184 = 1", 184},
        {0, 2, 1, 1, 3, 139, "CV159 = 11", 160}, {0, 2, 1, 1, 2, 139, "CV159 = 11", 182},
        {0, 2, 1, 0, 2, 139, "CV159 = 11", 159}, {0, 2, 1, 0, 2, 190, "CV159 = 11", 190},
    };
    for (const Case& c : cases) {
        // Each case sets all five varied bytes, so nothing from the case before leaks in.
        image.firmware(c.firmware).cv(56, c.cv56).byte80(c.byte80).cv(184, c.variante).sublevel(c.sublevel);
        // A fresh view keeps the previous decode's lines out of indexOf.
        view = MainListView{};
        view.cvNummerCount = c.chooserBefore;
        decodeWithBytes();
        const int reset = int(view.lines.indexOf(QStringLiteral("T303")));
        ASSERT_GT(reset, 1);
        EXPECT_EQ(view.lines[reset - 2], QString::fromLatin1(c.lastCvLine)) << "firmware " << c.firmware;
        EXPECT_EQ(view.cvNummerCount, c.chooserAfter) << "firmware " << c.firmware << " cv56 " << c.cv56;
    }
}

TEST_F(Mv0708, CaptionSuffixAndUnsetCv183)
{
    struct Case
    {
        int firmware, cv22, cv183, sprache;
        QString tail;
    };
    // Firmware 7 gives T600 with CV22 = 32 and CV183 = 5, and T599 with both at 0; firmware 2 ends
    // in text 601, whose tail depends on the language index.
    const Case cases[] = {
        {7, 32, 5, 1, QStringLiteral("|  T600")},
        {7, 0, 0, 1, QStringLiteral("|  T599")},
        {2, 0, 5, 0, QStringLiteral("|  Wort und mehr")},
        {2, 0, 5, 4, QStringLiteral("|  Wort und mehr r = 5")},
    };
    for (const Case& c : cases) {
        image.firmware(c.firmware).cv(22, c.cv22).cv(183, c.cv183);
        ctx.texts.sprach_index = c.sprache;
        view = MainListView{};
        decodeWithBytes();
        EXPECT_TRUE(view.programmKennung.caption.endsWith(c.tail))
            << view.programmKennung.caption.toStdString();
    }
    // Firmware 0 leaves CV183 unwritten; an empty value counts as 0.
    image.firmware(0).cv(22, 0);
    ctx.editor.cv_tabelle(183, 2).clear();
    view = MainListView{};
    decodeWithBytes();
    // The empty CV183, read as 0, gives the same T599 tail as firmware 7 with CV183 = 0.
    EXPECT_TRUE(view.programmKennung.caption.endsWith(QStringLiteral("T599")));
    EXPECT_EQ(lastOf(view.lines), QStringLiteral("T844 = %1 [2022]").arg(image.at(78)));
}

TEST_F(Mv0708, ErasedServoBytesStillGiveAFullList)
{
    // An erased servo 1 word (0xFFFF), a zero servo 2 word and an erased first byte of the text at
    // 545 must not shorten the list.
    image.word(353, 0xFFFF).word(355, 0).byte(545, 255);
    decodeWithBytes();
    EXPECT_EQ(ctx.decoding.servo1_adresse, 65535);
    EXPECT_TRUE(view.lines.contains(QStringLiteral("CV12 = T855 65535")));
    // Both bytes of word 355 are zero, so CV14's line holds only its byte from 350.
    EXPECT_TRUE(view.lines.contains(QStringLiteral("CV14 = %1").arg(image.at(350))));
    // Once its first byte is 255, the fixture's header text is not listed.
    EXPECT_FALSE(view.lines.contains(QStringLiteral("Wartung:Header! ")));
    EXPECT_TRUE(lastOf(view.lines).startsWith(QStringLiteral("T844 = ")));
}

} // namespace
