/*
 * Checks the main-list layouts against golden line files and against single expected lines, built
 * from a fixture whose CV table holds a value naming its own CV in every cell. Message texts show
 * in the expected lines as "T" and their number, so "T301 10 = v88" is text 301, step 10 and the
 * value of CV 98 - 10. Each test sets sublevel, firmware, variant or cv_anzahl on the context
 * before building, because conditional and counted rows read them at that time.
 */
#include "image/decoder_fixture.h"
#include "image/list_layouts.h"
#include "tests/support/list_ends.h"

namespace {

// Every cell of column 2 holds "v<cv>"; column 14 of CV167 to CV172 a stored main-list text.
struct Layouts : DecoderFixture
{
    Layouts()
    {
        // Filling CV0 to CV256 gives every layout, up to the CV184 of File184, a value whose text
        // names its own CV.
        for (int cv = 0; cv <= 256; ++cv)
            ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("v%1").arg(cv);
        for (int cv = 167; cv <= 172; ++cv)
            ctx.editor.cv_tabelle(cv, 14) = QStringLiteral("x*stored %1").arg(cv);
    }

    QStringList lines(ListLayout layout) const { return layoutLines(ctx, layout); }
};

TEST_F(Layouts, EachLayoutAgainstItsGoldenLines)
{
    // Sublevel 3, firmware 1, variant 1 and a cv_anzahl of 181 make every conditional row show and
    // leave the trailer layout uncut, so each golden file holds the full layout.
    ctx.decoder.decoder_sublevel = 3;
    ctx.decoder.firmware_nr = 1;
    ctx.decoder.variante = 1;
    ctx.editor.cv_anzahl = 181;
    const std::pair<ListLayout, const char*> cases[] = {
        {ListLayout::MainList, "layout_main"},          {ListLayout::Mv04to06, "layout_mv0406_sublevel3"},
        {ListLayout::Mv0708, "layout_mv0708_variant1"}, {ListLayout::File184, "layout_file184"},
        {ListLayout::BatteryFixed, "layout_battery"},   {ListLayout::Trailer, "layout_trailer"},
    };
    for (const auto& [layout, golden] : cases)
        EXPECT_TRUE(sameLines(lines(layout), goldenLines(QLatin1String(golden)))) << golden;
}

TEST_F(Layouts, ConditionalLinesFollowSublevelVariantAndFirmware)
{
    // No decoder read: MV04 to MV06 without CV99; the 94th line is CV98, the 95th CV100.
    QStringList mv04 = lines(ListLayout::Mv04to06);
    ASSERT_EQ(mv04.size(), 134);
    EXPECT_EQ(mv04[93], QStringLiteral("CV98 = v98"));
    EXPECT_EQ(mv04[94], QStringLiteral("CV100 = v100"));
    EXPECT_EQ(lastOf(mv04), QStringLiteral("CV139 = v139"));

    struct Case
    {
        int firmware, variante, count;
        QString last;
    };
    // Firmware 0 with variant 0 stops at CV159; firmware 4 adds only CV160, and variant 1 alone
    // adds only CV161, so each of the last two cases has one line more than the first.
    const Case cases[] = {{0, 0, 154, QStringLiteral("CV159 = v159")},
                          {4, 0, 155, QStringLiteral("CV160 = v160")},
                          {0, 1, 155, QStringLiteral("CV161 = v161")}};
    for (const Case& c : cases) {
        ctx.decoder.firmware_nr = c.firmware;
        ctx.decoder.variante = c.variante;
        const QStringList mv07 = lines(ListLayout::Mv0708);
        EXPECT_EQ(mv07.size(), c.count) << c.firmware << "/" << c.variante;
        EXPECT_EQ(lastOf(mv07), c.last);
    }
    EXPECT_EQ(lines(ListLayout::File182).size(), 177);
    EXPECT_EQ(lastOf(lines(ListLayout::File182)), QStringLiteral("CV182 = v182"));
}

TEST_F(Layouts, LoadedListLayouts)
{
    // The receiver list whatever the decoder state; the loaded MV04 to MV06 list with CV99 after
    // CV98; the loaded MV07/MV08 list without firmware lines ends at CV159 even with firmware set.
    ctx.decoder.firmware_nr = 4;
    ctx.decoder.variante = 1;
    EXPECT_TRUE(sameLines(lines(ListLayout::Receiver), goldenLines(QStringLiteral("layout_receiver"))));
    const QStringList withCv99 = lines(ListLayout::MainListCv99);
    ASSERT_EQ(withCv99.size(), 135);
    EXPECT_EQ(withCv99[90], QStringLiteral(" "));
    // The heading row gives heading70to80() followed by text 300 on one line, with the blank row
    // just before it.
    EXPECT_EQ(withCv99[91], QStringLiteral("CV70 - CV80 T300"));
    EXPECT_EQ(withCv99[93], QStringLiteral("CV98 = v98"));
    EXPECT_EQ(withCv99[94], QStringLiteral("CV99 = v99"));
    EXPECT_EQ(withCv99[95], QStringLiteral("CV100 = v100"));
    const QStringList to159 = lines(ListLayout::Mv0708To159);
    ASSERT_EQ(to159.size(), 154);
    EXPECT_EQ(to159[91], QStringLiteral("CV70 - CV80 T300"));
    EXPECT_EQ(lastOf(to159), QStringLiteral("CV159 = v159"));
}

TEST_F(Layouts, ReloadLayoutCountsUpToTheLinesRead)
{
    const LayoutTable& reload = layoutTable(ListLayout::Reload0to6);
    EXPECT_TRUE(sameLines(buildLayout(ctx, reload, heading70to80()),
                          goldenLines(QStringLiteral("layout_reload0to6"))));
    EXPECT_TRUE(
        sameLines(lines(ListLayout::ReceiverTable), goldenLines(QStringLiteral("layout_receiver_table"))));
    struct Case
    {
        int lines, count;
        QString last;
    };
    // Worked counts: the speed steps count from 1, so a limit of 10 keeps steps 1 to 10. The blank
    // after step 28 shares count 28, giving 29 lines. CV69 to CV97 share count 89, so raising the
    // limit from 88 to 89 adds 29 lines. A limit of 127 adds CV139 and the closing blank, and no
    // larger limit shows more.
    const Case cases[] = {{0, 0, {}},
                          {10, 10, QStringLiteral("T301 10 = v88")},
                          {28, 29, QStringLiteral(" ")},
                          {30, 31, QStringLiteral("CV3  = v3")},
                          {60, 61, QStringLiteral("CV40 = v40")},
                          {88, 89, QStringLiteral("CV68 = v68")},
                          {89, 118, QStringLiteral("CV97 = v97")},
                          {126, 155, QStringLiteral("CV138 = v138")},
                          {127, 157, QStringLiteral(" ")},
                          {200, 157, QStringLiteral(" ")}};
    for (const Case& c : cases) {
        const QStringList shown = buildLayout(ctx, reload, heading70to80(), c.lines);
        EXPECT_EQ(shown.size(), c.count) << c.lines;
        if (c.count > 0) {
            EXPECT_EQ(lastOf(shown), c.last) << c.lines;
        }
    }
}

TEST_F(Layouts, TrailerLayoutCountsUpToTheRowCount)
{
    struct Case
    {
        int rows, count;
        QString last;
    };
    // cv_anzahl limits the trailer rows as the counter limit does: 200 shows all 147 lines up to
    // CV181, 88 ends at CV68 after 60 lines, and 28, 0 or a negative count shows none.
    const Case cases[] = {{200, 147, QStringLiteral("CV181 = v181")},
                          {100, 75, QStringLiteral("CV109 = v109")},
                          {95, 70, QStringLiteral("CV104 = v104")},
                          {89, 64, QStringLiteral(" ")},
                          {88, 60, QStringLiteral("CV68 = v68")},
                          {28, 0, {}},
                          {0, 0, {}},
                          {-1, 0, {}}};
    for (const Case& c : cases) {
        ctx.editor.cv_anzahl = c.rows;
        const QStringList trailer = lines(ListLayout::Trailer);
        EXPECT_EQ(trailer.size(), c.count) << c.rows;
        if (c.count > 0) {
            EXPECT_EQ(lastOf(trailer), c.last) << c.rows;
        }
    }
}

TEST_F(Layouts, ValuesAndTextsAreShownAsStored)
{
    ctx.editor.cv_tabelle(11, 2) = QStringLiteral("007");
    ctx.editor.cv_tabelle(120, 2).clear();
    ctx.editor.cv_tabelle(97, 2).clear();
    ctx.texts.texte_var[301] = QStringLiteral("301");
    ctx.editor.cv_tabelle(167, 14) = QStringLiteral("no star");
    ctx.editor.cv_tabelle(168, 14) = QStringLiteral("end*");
    ctx.editor.cv_tabelle(169, 14) = QStringLiteral("a*b*c");
    const QStringList main = lines(ListLayout::MainList);
    // The emptied CV97 leaves the first speed step with nothing after its " = ".
    EXPECT_EQ(main[0], QStringLiteral("  1 = "));
    EXPECT_TRUE(main.contains(QStringLiteral("CV11 = 007")));
    EXPECT_TRUE(main.contains(QStringLiteral("CV120 = ")));
    const QStringList battery = lines(ListLayout::BatteryFixed);
    EXPECT_EQ(battery.mid(163, 3),
              (QStringList{QStringLiteral("no star"), QString(), QStringLiteral("b*c")}));
}

} // namespace
