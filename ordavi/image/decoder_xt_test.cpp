/*
 * Tests the XT decoders for both module kinds and the XT list form. decode writes version,
 * sub-version and firmware into image bytes 480, 478 and 479 and into ctx, receives the image, and
 * decodes it into a fresh view whose chooser starts at 139. expectedLines derives each case's
 * lines from the golden "xt" list by dropping the CV23, CV24 or CV28 rows that the case leaves
 * out.
 */
#include "image/decoder_fixture.h"
#include "image/decoder_xt.h"
#include "tests/support/list_ends.h"

namespace {

struct Xt : DecoderFixture
{
    ImageBuilder image{80};

    Xt()
    {
        image.fillPattern().kennung("XT-Modul", "T2", "T3", "").signatur('M', 33, '4', 2, '5', 11, "ZZ");
        view.cvNummerCount = 139;
    }

    bool decode(int typ, int version, int unterversion = 0, int firmware = 0)
    {
        image.byte(480, version).byte(478, unterversion).byte(479, firmware);
        ctx.decoder.decoder_typ = typ;
        ctx.decoder.decoder_sublevel = 3;
        ctx.decoder.xt_unterversion = unterversion;
        ctx.decoder.firmware_nr = firmware;
        receive(image);
        // A fresh view per call keeps one case's lines and menus from satisfying another case's
        // checks.
        view = MainListView{};
        view.cvNummerCount = 139;
        return typ == 80 ? xt_modul_80(ctx, view) : xt_modul_81(ctx, view);
    }

    // The golden list holds every row of the module's map; a decoder that leaves a row out lists
    // the others unchanged.
    static QStringList expectedLines(bool cv23, bool cv24, bool cv28)
    {
        QStringList lines = goldenLines(QStringLiteral("xt"));
        lines.removeIf([&](const QString& line) {
            return (!cv23 && line.startsWith(QStringLiteral("CV23 = "))) ||
                   (!cv24 && line.startsWith(QStringLiteral("CV24 = "))) ||
                   (!cv28 && line.startsWith(QStringLiteral("CV28 = ")));
        });
        return lines;
    }
};

TEST_F(Xt, EverySubVersionOfBothModuleKinds)
{
    const QString dated = QStringLiteral("M 02. T424 2021 #45 ZZ");
    const QString base = QStringLiteral("| XT-Modul | T3      ");
    struct Case
    {
        int typ, version, unterversion, firmware;
        bool cv23, cv24, cv28;
        QString caption;
        QString summary;
    };
    // CV23, CV24, CV39 and CV97 to CV100 of the image; CV24 as decoded, or as the table held it.
    const QString summary =
        QStringLiteral("CV23=232  CV24=239  CV39=34  CV97=161  CV98=168  CV99=175  CV100=10");
    const QString summaryWithoutCv24 =
        QStringLiteral("CV23=232  CV24=  CV39=34  CV97=161  CV98=168  CV99=175  CV100=10");
    // Type 80 at version 1 takes its suffix from the firmware: 3 gives T599, 4 gives none. Type 81
    // never uses the firmware: versions 1 and 4 get no suffix, and version 3 gets plain XT-V3 even
    // with sub-version 43. Only type 80 at versions 2 to 4 has a summary; at version 2 CV24 is not
    // decoded, so it shows empty.
    const Case cases[] = {
        {80, 1, 0, 3, false, false, false, base + QStringLiteral(" | ") + dated + QStringLiteral(" | T599"),
         QString()},
        {80, 1, 0, 4, false, false, false, base, QString()},
        {80, 2, 0, 0, true, false, false, base + QStringLiteral(" | ") + dated + QStringLiteral(" | XT-V2"),
         summaryWithoutCv24},
        {80, 3, 43, 0, true, true, true, base + QStringLiteral(" | ") + dated + QStringLiteral(" | XT-V3+"),
         summary},
        {80, 4, 0, 0, true, true, false, base + QStringLiteral(" | ") + dated + QStringLiteral(" | XT-V4"),
         summary},
        {81, 1, 0, 3, true, false, false, base, QString()},
        {81, 2, 0, 0, true, false, false, base + QStringLiteral(" | ") + dated + QStringLiteral(" | XT-V2"),
         QString()},
        {81, 3, 43, 0, true, true, false, base + QStringLiteral(" | ") + dated + QStringLiteral(" | XT-V3"),
         QString()},
        {81, 4, 0, 0, true, false, false, base, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 version %2").arg(c.typ).arg(c.version).toStdString());
        ASSERT_TRUE(decode(c.typ, c.version, c.unterversion, c.firmware));
        EXPECT_TRUE(sameLines(view.lines, expectedLines(c.cv23, c.cv24, c.cv28)));
        EXPECT_EQ(view.programmKennung.caption, c.caption);
        EXPECT_TRUE(view.cvZeile.visible);
        EXPECT_EQ(view.cvZeile.caption, c.summary);
        EXPECT_EQ(ctx.decoder.xt_version, c.version);
        EXPECT_EQ(view.cvNummerCount, 190);
        EXPECT_EQ(view.menus[QStringLiteral("mnu_Receiver")].visible, c.typ == 80);
        EXPECT_EQ(view.menus[QStringLiteral("mnu_movrix_xt_list")].enabled, true);
        // The menu exists in the map only after a version-2 read, because the decoder never hides
        // it; the fresh view keeps the count at 0 otherwise.
        EXPECT_EQ(view.menus.count(QStringLiteral("mnu_sonder_fct")), c.version == 2 ? 1u : 0u);
        // CV176 and ident_wert59 come from bytes 85 and 459 for every kind and version.
        EXPECT_EQ(ctx.editor.cv_tabelle(176, 2), QString::number(image.at(85)));
        EXPECT_EQ(ctx.decoder.ident_wert59, QString::number(image.at(459)));
    }
}

TEST_F(Xt, SummaryUndatedSignatureAndListView)
{
    // An undated signature is listed with the "-XT" suffix, and the caption keeps only its base.
    image.kennung("XT-Modul", "T2", "T3", "X2345678");
    // Version 2 skips CV24, so the summary shows this stale value.
    ctx.editor.cv_tabelle(24, 2) = QStringLiteral("old");
    ASSERT_TRUE(decode(80, 2));
    EXPECT_EQ(lastOf(view.lines), QStringLiteral("X2345678-XT"));
    EXPECT_EQ(view.cvZeile.caption,
              QStringLiteral("CV23=%1  CV24=old  CV39=%2  CV97=%3  CV98=%4  CV99=%5  CV100=%6")
                  .arg(image.at(463))
                  .arg(image.at(363))
                  .arg(image.at(417))
                  .arg(image.at(418))
                  .arg(image.at(419))
                  .arg(image.at(1)));
    EXPECT_EQ(view.programmKennung.caption, QStringLiteral("| XT-Modul | T3      "));

    // An opened list shows its own values.
    for (int cv = 1; cv <= 176; ++cv)
        ctx.editor.cv_tabelle(cv, 2) = QString::number(cv);
    ctx.decoder.ident_text1 = QStringLiteral("Liste");
    MainListView listView;
    // xt_version is still 2 from the read above, so type 80 picks kind Xt.
    fill_list_xt_aus_liste(ctx, listView, 80);
    EXPECT_EQ(listView.lines.value(0), QStringLiteral("CV1  = 1"));
    EXPECT_TRUE(listView.lines.contains(QStringLiteral("CV176 = 176")));
    // The list shows ident_text1 padded, yet the variable comes back unchanged after the restore.
    EXPECT_TRUE(listView.lines.contains(QStringLiteral("Liste   ")));
    EXPECT_EQ(ctx.decoder.ident_text1, QStringLiteral("Liste"));
}

TEST_F(Xt, ListViewOfTheSecondModuleKind)
{
    ASSERT_TRUE(decode(80, 3, 43));
    for (int cv = 1; cv <= 176; ++cv)
        ctx.editor.cv_tabelle(cv, 2) = QString::number(cv);
    const QString signature = QStringLiteral("M 02.T424.2021 #45  ZZ");
    ctx.decoder.ident_text4 = signature;
    // For kind 81 only version 3 lists CV24. CV28 never appears, although the read above had
    // sub-version 43. No summary is shown, and the stored signature is the last line, unchanged.
    for (const int version : {3, 4}) {
        ctx.decoder.xt_version = version;
        MainListView listView;
        fill_list_xt_aus_liste(ctx, listView, 81);
        EXPECT_EQ(listView.lines.contains(QStringLiteral("CV24 = 24")), version == 3);
        EXPECT_FALSE(listView.lines.contains(QStringLiteral("CV28 = 28")));
        EXPECT_EQ(listView.cvZeile.caption, QString());
        EXPECT_EQ(lastOf(listView.lines), signature);
        EXPECT_EQ(ctx.decoder.ident_text4, signature);
        // The module help opens nothing for this kind.
        EXPECT_EQ(listView.menus[QStringLiteral("mnu_hilfe_XT")].enabled, false);
    }
}

// Help > module opens the information window of a module that has been read, and only for the
// first kind; where it would open nothing it is shown disabled. The read itself marks the module
// as read only after decoding, so a first read still enables it.
TEST_F(Xt, ModuleHelpIsEnabledOnlyWhereItOpensItsWindow)
{
    struct Case
    {
        const char* what;
        int typ;
        bool list, read, enabled;
    };
    // setUp always passes moduleRead as true, so decoder_gelesen decides only the list cases.
    const Case cases[] = {
        {"first read of a module", 80, false, false, true},
        {"read of the second kind", 81, false, true, false},
        {"list after a read", 80, true, true, true},
        {"list without a read", 80, true, false, false},
        {"list of the second kind after a read", 81, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.editor.decoder_gelesen = c.read;
        MainListView shown;
        if (c.list) {
            fill_list_xt_aus_liste(ctx, shown, c.typ);
        } else {
            ASSERT_TRUE(decode(c.typ, 3));
            // decode builds its own fresh view, so the checks read a copy of it.
            shown = view;
        }
        EXPECT_EQ(shown.menus[QStringLiteral("mnu_hilfe_XT")].visible, true);
        EXPECT_EQ(shown.menus[QStringLiteral("mnu_hilfe_XT")].enabled, c.enabled);
    }
}

} // namespace
