/*
 * Runs the 512-byte decoders on images made by ImageBuilder and compares the listed lines with
 * golden files and the stored values with the image bytes. Decoder512 prepares a family-5 image
 * with a fill pattern, sublevel 3, a set byte 157, identification and signature, and gives the
 * context the same sublevel. The tests cover the full MV05 list, a sublevel without CV99, an image
 * cut short part way, and the trailer decoder with its own CV range.
 */
#include "image/decoder_512.h"
#include "image/decoder_fixture.h"
#include "tests/support/list_ends.h"
#include "tools/decoder-sim/image_layouts.h"

namespace {

struct Decoder512 : DecoderFixture
{
    ImageBuilder image{5};

    Decoder512()
    {
        image.fillPattern().sublevel(3).byte(157, 151).listenVersion(0).layout184(true);
        image.kennung("MV05-Fw1", "Licht   ", "Bus 12  ", "");
        image.signatur('C', 33, '1', 0x15, '7', 6, "05");
        ctx.decoder.decoder_sublevel = 3;
        // A stale CV99 value, so the tests can tell whether the decoder overwrote it or left it
        // alone.
        ctx.editor.cv_tabelle(99, 2) = QStringLiteral("old");
    }
};

TEST_F(Decoder512, Mv05GivesTheWholeListAndTheValues)
{
    receive(image);
    // Set so that CV99 is written with a decimal comma, as "0,5".
    qputenv("ORDAVI_LOCALE", "de_DE");
    ASSERT_TRUE(fill_list_alt(ctx, view));

    EXPECT_TRUE(sameLines(view.lines, goldenLines(QStringLiteral("mv05"))));

    for (const layouts::CvRow& row : layouts::baseRows())
        EXPECT_EQ(ctx.editor.cv_tabelle(row.cv, 2), QString::number(image.at(row.position)))
            << "CV" << row.cv;
    EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("0,5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(138, 2), QString::number(image.at(343)));
    // CVs with no byte in this layout must stay empty.
    for (int cv : {4, 6, 10, 117, 119, 140})
        EXPECT_TRUE(ctx.editor.cv_tabelle(cv, 2).isEmpty()) << "CV" << cv;
    // Column 15 carries a copy of column 2 only for CV2 and CV94 to CV97; CV93 gets none.
    for (int cv : {2, 94, 95, 96, 97})
        EXPECT_EQ(ctx.editor.cv_tabelle(cv, 15), ctx.editor.cv_tabelle(cv, 2)) << "CV" << cv;
    EXPECT_TRUE(ctx.editor.cv_tabelle(93, 15).isEmpty());
    // Speed step k comes from byte 57 - 2k: step 1 from byte 55, step 28 from byte 1.
    for (int k = 1; k <= 28; ++k)
        EXPECT_EQ(ctx.editor.fahrstufen_werte[k], image.at(57 - 2 * k));

    EXPECT_EQ(view.programmKennung.caption,
              QStringLiteral("| MV05-Fw1 | Bus 12   | C 15. T419 2021 #17 05 |"));
    EXPECT_TRUE(view.programmKennung.visible);
    EXPECT_EQ(view.cvZeile.caption, QString());
    EXPECT_TRUE(view.cvZeile.visible);
    EXPECT_EQ(view.cvNummerCount, 0);
    EXPECT_EQ(view.menus[QStringLiteral("mnu_fzg")].visible, true);
    EXPECT_EQ(view.menus[QStringLiteral("mnu_Receiver")].visible, false);
    EXPECT_EQ(view.menus[QStringLiteral("mnu_wartung")].visible, false);
    EXPECT_EQ(view.menus[QStringLiteral("mnu_movrix_xt_list")].enabled, false);
    EXPECT_EQ(ctx.decoding.hilfs_text, ctx.decoder.ident_text4);
    EXPECT_TRUE(ctx.decoder.ist_atmega168);
    EXPECT_EQ(ctx.decoder.decoder_version, QStringLiteral("T299"));
    qunsetenv("ORDAVI_LOCALE");
}

TEST_F(Decoder512, OtherSublevelHasNoCv99AndAShortImageStopsAtItsEnd)
{
    image.sublevel(2);
    ctx.decoder.decoder_sublevel = 2;
    receive(image);
    ASSERT_TRUE(fill_list_alt(ctx, view));
    // The index counts the blocks listed before CV98; CV100 follows CV98 directly with no CV99
    // line, and the stale CV99 value stays.
    EXPECT_EQ(view.lines.size(), 192 + 9);
    EXPECT_EQ(view.lines[28 + 1 + 63 + 28], QStringLiteral("CV98 = %1").arg(image.at(158)));
    EXPECT_EQ(view.lines[28 + 1 + 63 + 28 + 1], QStringLiteral("CV100 = %1").arg(image.at(160)));
    EXPECT_EQ(ctx.editor.cv_tabelle(99, 2), QStringLiteral("old"));

    MainListView cut;
    Context& c = ctx;
    // The cut reply ends at byte 349, which holds CV13: the decoder lists and stores CV13, then
    // returns false before CV14 and before the menus are set up.
    c.link.empfangs_puffer = image.data().left(349);
    // Cleared first, so an empty CV14 afterwards shows the decoder never reached it.
    c.editor.cv_tabelle(14, 2).clear();
    EXPECT_FALSE(fill_list_alt(c, cut));
    EXPECT_EQ(lastOf(cut.lines), QStringLiteral("CV13 = %1").arg(image.at(349)));
    EXPECT_EQ(c.editor.cv_tabelle(13, 2), QString::number(image.at(349)));
    EXPECT_TRUE(c.editor.cv_tabelle(14, 2).isEmpty());
    EXPECT_FALSE(cut.menus.count(QStringLiteral("mnu_fzg")));
}

TEST_F(Decoder512, TrailerDecoderListsItsOwnCvsAndLeavesTheSpeedTable)
{
    ImageBuilder trailer(57);
    // Byte 346 set to 255 shows up as CV181; trailer decoders never touch the speed table.
    trailer.fillPattern().sublevel(1).byte(345, 0).byte(346, 255).kennung("A7", "", "", "X1234567");
    receive(trailer);
    ctx.decoder.decoder_sublevel = 1;
    // A speed step set beforehand, to show that the trailer decoder leaves the table untouched.
    ctx.editor.fahrstufen_werte[5] = 77;
    // The count starts at 139 and must end at 181.
    view.cvNummerCount = 139;
    ASSERT_TRUE(fill_list_a7(ctx, view));

    EXPECT_TRUE(sameLines(view.lines, goldenLines(QStringLiteral("trailer"))));
    EXPECT_EQ(ctx.editor.cv_tabelle(150, 2), QStringLiteral("0"));
    EXPECT_EQ(ctx.editor.cv_tabelle(181, 2), QStringLiteral("255"));
    EXPECT_EQ(ctx.editor.cv_tabelle(70, 2), QString::number(trailer.at(1)));
    EXPECT_EQ(ctx.editor.fahrstufen_werte[5], 77);
    EXPECT_EQ(view.cvNummerCount, 181);
    EXPECT_EQ(view.programmKennung.caption, QStringLiteral("| A7       |         "));
    EXPECT_EQ(view.menus[QStringLiteral("mnu_wartung")].visible, false);
}

} // namespace
