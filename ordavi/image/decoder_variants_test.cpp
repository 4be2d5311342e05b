/*
 * Tests the variant-4 and variant-6 decoders and the variant-6 list form on ImageBuilder images
 * for decoder type 7. The fixture sets sublevel 3, CV161 = 1, CV162 = 24 and the identity bytes,
 * and sets ORDAVI_LOCALE for each test's lifetime. prepare puts the firmware and the sublevel into
 * both the image and ctx before receiving the image. Results are checked against golden lines,
 * table columns 2 and 15, fahrstufen_f5, the captions and the menus.
 */
#include "image/decoder_fixture.h"
#include "image/decoder_variants.h"

namespace {

struct Variants : DecoderFixture
{
    ImageBuilder image{7};

    Variants()
    {
        image.fillPattern().sublevel(3).byte(157, 101).cv(162, 24).cv(161, 1);
        image.kennung("MV07-F", "T2", "T3", "").signatur('C', 24, '1', 21, '2', 5, "AB");
        image.text(545, "WartTextHeader  ");
        view.cvNummerCount = 139;
        qputenv("ORDAVI_LOCALE", "en_US");
    }
    // Unsetting the variable keeps it from reaching later tests.
    ~Variants() override { qunsetenv("ORDAVI_LOCALE"); }

    void prepare(int firmware)
    {
        image.firmware(firmware);
        ctx.decoder.decoder_sublevel = image.at(72);
        ctx.decoder.firmware_nr = firmware;
        receive(image);
    }
};

TEST_F(Variants, Variant4ScalesTheSpeedTableAndLeavesNothingPending)
{
    // Step 28 of the word table is 400 and byte 795 is 200: every step is halved, halves to even.
    image.byte(795, 200).word(913, 400).word(967, 5).word(965, 7).word(963, 400).cv(56, 0);
    // Steps 4 to 27 get word 2k, so each one halves to k.
    for (int k = 4; k <= 27; ++k) // step 20 is also the word of bytes 929/930: (40 / 2) - 6
        image.word(969 - 2 * k, 2 * k);
    prepare(4);
    // Clearing CV2's column-15 cell first lets the check below show that decoding leaves nothing
    // pending there.
    ctx.editor.cv_tabelle(2, 15) = QString();
    ASSERT_TRUE(fill_list_fw4(ctx, view));

    EXPECT_TRUE(sameLines(view.lines, goldenLines(QStringLiteral("fw4"))));

    EXPECT_EQ(ctx.decoding.fahrstufen_f5[1], 2);
    EXPECT_EQ(ctx.decoding.fahrstufen_f5[28], 200);
    EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), QStringLiteral("2"));
    EXPECT_EQ(ctx.editor.cv_tabelle(70, 2), QStringLiteral("200"));
    EXPECT_EQ(ctx.editor.cv_tabelle(2, 2), QString::number(image.at(794)));
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 2), QStringLiteral("200"));
    for (int cv : {2, 94, 95, 96, 97})
        EXPECT_TRUE(ctx.editor.cv_tabelle(cv, 15).isEmpty()) << "CV" << cv;
    // fahrstufen_werte[1] still comes from image byte 55, not from the scaled table.
    EXPECT_EQ(ctx.editor.fahrstufen_werte[1], image.at(55));
    EXPECT_EQ(view.cvNummerCount, 171);
    EXPECT_EQ(view.programmKennung.caption, QStringLiteral("| MV07-F   | T3      "));
    // variante is read from byte 792, which fw4Lines also lists as CV161 and which the fixture
    // sets to 1.
    EXPECT_EQ(ctx.decoder.variante, 1);
}

TEST_F(Variants, Variant4ReportsAStepBeyondTheEditorsRange)
{
    // Reference 255 with step-28 word 1 makes the factor 1/255. Step 1's word 200 gives 51000 and
    // step 5's word 300 (bytes 959/960) gives 76500; both exceed 32767. Step 28 gives 255.
    image.byte(795, 255).word(913, 1).word(967, 200).word(959, 300);
    prepare(4);
    // What a decoder read before left.
    for (int k : {1, 5}) {
        ctx.decoding.fahrstufen_f5[k] = 77;
        ctx.editor.cv_tabelle(98 - k, 2) = QStringLiteral("77");
    }
    ASSERT_TRUE(fill_list_fw4(ctx, view));
    EXPECT_EQ(view.lines.value(0), QStringLiteral("T412  1 = ---"));
    EXPECT_EQ(view.lines.value(4), QStringLiteral("T412  5 = ---"));
    EXPECT_EQ(view.lines.value(27), QStringLiteral("T412 28 = 255"));
    for (int k : {1, 5}) {
        EXPECT_EQ(ctx.decoding.fahrstufen_f5[k], 0) << k;
        EXPECT_TRUE(ctx.editor.cv_tabelle(98 - k, 2).isEmpty()) << k;
    }
    EXPECT_EQ(ctx.decoding.fahrstufen_f5[28], 255);
    // A reference of 0 gives no factor: every step is 0.
    image.byte(795, 0);
    prepare(4);
    view = MainListView{};
    ASSERT_TRUE(fill_list_fw4(ctx, view));
    EXPECT_EQ(view.lines.value(0), QStringLiteral("T412  1 = 0"));
}

TEST_F(Variants, Variant6WithServosAndSublevel4)
{
    // Servo 1's word is 2000 and servo 2's word is 0, so only CV12's line gets an address.
    image.sublevel(4).word(353, 2000).word(355, 0).cv(183, 3).cv(184, 1);
    prepare(6);
    ASSERT_TRUE(fill_list_fw6(ctx, view));

    EXPECT_TRUE(sameLines(view.lines, goldenLines(QStringLiteral("fw6"))));
    EXPECT_EQ(view.cvNummerCount, 184);
    // Without a list, sublevel 4's absent CV170 is stored as "0".
    EXPECT_EQ(ctx.editor.cv_tabelle(170, 2), QStringLiteral("0"));
    EXPECT_EQ(ctx.editor.cv_tabelle(12, 2), QString::number(image.at(347)));
    EXPECT_EQ(view.programmKennung.caption,
              QStringLiteral("| MV07-F   | T3       | C 15. T418 2018 #12 AB | T601"));
    EXPECT_EQ(view.menus[QStringLiteral("mnu_spur")].visible, true);
    EXPECT_EQ(ctx.decoder.variante_cv183, 3);
}

TEST_F(Variants, Variant6ListViewTakesTheListsValues)
{
    prepare(6);
    ASSERT_TRUE(fill_list_fw6(ctx, view));
    // An opened list with other values and another identity; the last image stays as it was.
    for (int cv = 1; cv <= 200; ++cv)
        ctx.editor.cv_tabelle(cv, 2) = QString::number(cv % 200);
    ctx.decoder.ident_text1 = QStringLiteral("ListeXYZ");
    ctx.decoder.decoder_version = QStringLiteral("from the list");
    MainListView listView;
    // The list form decodes an image built from this table; decoder_version and ident_text1
    // survive because the identity is restored afterwards.
    fill_list_fw6_aus_liste(ctx, listView);
    EXPECT_EQ(listView.lines.value(0), QStringLiteral("T301  1 = 97"));
    EXPECT_TRUE(listView.lines.contains(QStringLiteral("CV150 = 150")));
    EXPECT_TRUE(listView.lines.contains(QStringLiteral("ListeXYZ")));
    EXPECT_EQ(ctx.editor.cv_tabelle(150, 2), QStringLiteral("150"));
    EXPECT_EQ(ctx.decoder.decoder_version, QStringLiteral("from the list"));
    EXPECT_EQ(ctx.decoder.ident_text1, QStringLiteral("ListeXYZ"));
}

TEST_F(Variants, Variant6ListViewShowsTheListsCv99AndSignatureAsStored)
{
    // The last read had sublevel 4, whose image holds no CV162 to CV179.
    image.sublevel(4);
    prepare(6);
    for (int cv = 1; cv <= 184; ++cv)
        ctx.editor.cv_tabelle(cv, 2) = QString::number(cv);
    // A comma text; the list line must show it exactly as stored.
    ctx.editor.cv_tabelle(99, 2) = QStringLiteral("12,5");
    const QString signature = QStringLiteral("C 15.T418.2018 #12  AB");
    ctx.decoder.ident_text4 = signature;
    MainListView listView;
    fill_list_fw6_aus_liste(ctx, listView);
    for (const char* line : {"CV99 = 12,5", "CV162 = 162", "CV170 = 170", "CV179 = 179"})
        EXPECT_TRUE(listView.lines.contains(QLatin1String(line))) << line;
    // The listed values replace the "--" placeholders of sublevel 4.
    EXPECT_FALSE(listView.lines.contains(QStringLiteral("CV170 = --")));
    // The stored signature appears exactly once, not alongside a rebuilt one.
    EXPECT_EQ(listView.lines.count(signature), 1);
    EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("12,5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(170, 2), QStringLiteral("170"));
    EXPECT_EQ(ctx.decoder.ident_text4, signature);
}

} // namespace
