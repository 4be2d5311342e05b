#include "image/decoder_fixture.h"
#include "image/decoder_mv0708.h"

namespace {

struct Mv0708 : DecoderFixture
{
    ImageBuilder image{7};

    Mv0708()
    {
        image.fillPattern().sublevel(4).firmware(2).byte80(1).byte(157, 200).listenVersion(1);
        image.cv(56, 2).cv(184, 0).cv(183, 5).cv(22, 0);
        image.word(353, 0).word(355, 1000).byte(350, 17);
        image.kennung("MV07", "T2", "T3", "").signatur('J', 48, '2', 0x31, '3', 16, "AB");
        image.text(545, "Wartung:Header! ");
        ctx.texts.sprach_index = 1;
        ctx.texts.texte_var[601] = QStringLiteral("601 Wort und mehr");
        view.cvNummerCount = 139;
    }

    void decodeWithBytes()
    {
        ctx.decoder.decoder_sublevel = image.at(72);
        ctx.decoder.firmware_nr = image.at(73);
        ctx.decoder.byte80_option = image.at(80);
        receive(image);
        ASSERT_TRUE(fill_list_mv0708(ctx, view));
    }

    QStringList expectedUpTo(int lastCv) const
    {
        QStringList expected{QStringLiteral("T574:")};
        expected += stepLines(image);
        for (const CvMapRow& row : basisRows(1, 69))
            expected += row.cv == 14 ? QStringLiteral("CV14 = Servo 2 Adresse 1000")
                                     : line(row.cv, image.at(row.position));
        expected += mapLines(image, 70, 98);
        expected += QStringLiteral("CV99 = -24");
        expected += mapLines(image, 100, 137);
        for (int cv = 138; cv <= lastCv; ++cv)
            expected += line(cv, image.at(cv + 631));
        expected += resetLines(
            {QStringLiteral("T303"), QStringLiteral("T304"), QStringLiteral("T305"), QStringLiteral("T306")},
            image, 57);
        expected += {
            QStringLiteral(" "),        QStringLiteral("T447"),     QString::number(image.at(59)),
            QStringLiteral(" "),        QStringLiteral("T448"),     QStringLiteral("MV07    "),
            QStringLiteral("T2      "), QStringLiteral("T3      "), QStringLiteral("J 31. T423 2030 #23 AB")};
        expected += QStringLiteral("Wartung:Header! ");
        expected += {QStringLiteral("Sublevel = 4"), QStringLiteral("Firmware = 2"),
                     QStringLiteral("Wartung = %1").arg(image.at(74)),
                     QStringLiteral("CV11-CV14 Korrektur 1 = %1").arg(image.at(77)),
                     QStringLiteral("CV11-CV14 Korrektur 2 = %1 [2022]").arg(image.at(78))};
        return expected;
    }
};

TEST_F(Mv0708, StandardVariantUpToCv200)
{
    decodeWithBytes();
    EXPECT_TRUE(sameLines(view.lines, expectedUpTo(200)));
    EXPECT_EQ(view.cvNummerCount, 200);
    // The servo line shows the address word; the table keeps the CV's own byte.
    EXPECT_EQ(ctx.editor.cv_tabelle(14, 2), QStringLiteral("17"));
    EXPECT_EQ(ctx.editor.cv_tabelle(12, 2), QString::number(image.at(347)));
    EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("-24"));
    for (int cv = 138; cv <= 200; ++cv)
        EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QString::number(image.at(cv + 631))) << "CV" << cv;
    EXPECT_EQ(ctx.decoding.servo2_adresse, 1000);
    EXPECT_EQ(ctx.decoder.variante_cv183, 5);
    EXPECT_EQ(ctx.decoder.variante, 0);
    EXPECT_EQ(view.programmKennung.caption,
              QStringLiteral("| MV07     | T3       | J 31. T423 2030 #23 AB |  Wort und mehr Wort = 5"));
    const QString summary = view.cvZeile.caption;
    EXPECT_TRUE(summary.startsWith(QStringLiteral("CV2=%1 CV5=%2 CV24=").arg(image.at(55)).arg(image.at(1))));
    EXPECT_TRUE(summary.endsWith(QStringLiteral(" CV113=%1").arg(image.at(173))));
    EXPECT_EQ(ctx.decoding.signatur_teil2, QVariant(2030));
    EXPECT_EQ(ctx.decoding.signatur_teil4, QVariant(QStringLiteral("T423")));
}

TEST_F(Mv0708, EndsOfTheCvLinesAndTheChooser)
{
    struct Case
    {
        int firmware, cv56, byte80, variante, sublevel, chooserBefore;
        int lastCv, chooserAfter;
    };
    const Case cases[] = {
        {2, 2, 1, 0, 4, 139, 200, 200}, {2, 5, 1, 0, 4, 139, 184, 184}, {2, 2, 0, 0, 4, 139, 184, 184},
        {2, 2, 1, 1, 4, 139, 184, 184}, {0, 2, 1, 1, 3, 139, 159, 160}, {0, 2, 1, 1, 2, 139, 159, 182},
        {0, 2, 1, 0, 2, 139, 159, 159}, {0, 2, 1, 0, 2, 190, 159, 190},
    };
    for (const Case& c : cases) {
        image.firmware(c.firmware).cv(56, c.cv56).byte80(c.byte80).cv(184, c.variante).sublevel(c.sublevel);
        view = MainListView{};
        view.cvNummerCount = c.chooserBefore;
        decodeWithBytes();
        const int reset = int(view.lines.indexOf(QStringLiteral("T303")));
        ASSERT_GT(reset, 1);
        EXPECT_EQ(view.lines[reset - 2], line(c.lastCv, image.at(c.lastCv + 631)))
            << "firmware " << c.firmware;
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
    EXPECT_TRUE(view.programmKennung.caption.endsWith(QStringLiteral("T599")));
    EXPECT_EQ(view.lines.last(), QStringLiteral("CV11-CV14 Korrektur 2 = %1 [2022]").arg(image.at(78)));
}

TEST_F(Mv0708, ErasedServoBytesStillGiveAFullList)
{
    image.word(353, 0xFFFF).word(355, 0).byte(545, 255);
    decodeWithBytes();
    EXPECT_EQ(ctx.decoding.servo1_adresse, 65535);
    EXPECT_TRUE(view.lines.contains(QStringLiteral("CV12 = Servo 1 Adresse 65535")));
    EXPECT_TRUE(view.lines.contains(line(14, image.at(350))));
    EXPECT_FALSE(view.lines.contains(QStringLiteral("Wartung:Header! ")));
    EXPECT_TRUE(view.lines.last().startsWith(QStringLiteral("CV11-CV14 Korrektur 2")));
}

} // namespace
