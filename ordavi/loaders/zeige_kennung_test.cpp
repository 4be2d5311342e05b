#include "app/context.h"
#include "loaders/zeige_kennung.h"
#include "platform/settings_store.h"
#include "readout/readout_test_support.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZeigeKennung : public testing::Test
{
  protected:
    ZeigeKennung()
    {
        for (int n = 1; n <= 1000; ++n)
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
        for (int cv = 1; cv <= 256; ++cv)
            ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("v%1").arg(cv);
        haupt.cvCount = 149;
    }

    // An XT module's image: byte 192 = 1, bytes 1 and 2 (its CV100 and CV101) as a vehicle
    // decoder of the 184 layout has them, byte 459 = 59, the three texts and the signature C, year
    // code 17, digit 1, day 0x25, digit 2, month 3, "AB".
    void keepXtImage()
    {
        QByteArray image(513, '\0');
        image[0] = char(163);
        image[1] = char(21);
        image[191] = char(1);
        image[458] = char(59);
        image.replace(480, 24, "Text-EinsText-ZweiTextDrei");
        const char signature[] = {'C', 17, '1', 0x25, '2', 3, 'A', 'B'};
        image.replace(504, 8, QByteArray(signature, 8));
        ctx.decoder.bild_kopie = image;
        ctx.decoder.bild_familie = 80;
    }

    QTemporaryDir folder;
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    RecordingControls haupt;
};

TEST_F(ZeigeKennung, IdentityFromTheKeptXtImage)
{
    keepXtImage();
    zeige_kennung(ctx, haupt);
    ASSERT_EQ(haupt.list.size(), 151);
    EXPECT_EQ(haupt.list[0], QStringLiteral("CV1  = v1"));
    EXPECT_EQ(haupt.list[71], QStringLiteral("CV92 = v92"));
    EXPECT_EQ(haupt.list[141], QStringLiteral("CV176 = v176"));
    EXPECT_EQ(haupt.list.mid(142, 8),
              (QStringList{QStringLiteral(" "), QStringLiteral("T447"), QStringLiteral("59"),
                           QStringLiteral(" "), QStringLiteral("T448"), QStringLiteral("Text-Ein"),
                           QStringLiteral("sText-Zw"), QStringLiteral("eiTextDr")}));
    // The date line as the read of the module shows it: year code 17 stands for 2011.
    EXPECT_EQ(haupt.list[150], QStringLiteral("C 25. T416 2011 #12 AB"));
    EXPECT_EQ(ctx.decoder.ident_wert59, QStringLiteral("59"));
    EXPECT_TRUE(ctx.decoder.ist_atmega328);
    EXPECT_EQ(ctx.decoder.listen_version, 1);
    EXPECT_EQ(ctx.decoder.decoder_version, QStringLiteral("T298")); // a module marks no layout
    EXPECT_EQ(haupt.cvCount, 176);
    EXPECT_TRUE(haupt.menusVisible.value(QStringLiteral("mnu_Receiver")));
    EXPECT_FALSE(haupt.menusVisible.value(QStringLiteral("mnu_MV04_neu"), true));
}

TEST_F(ZeigeKennung, IdentityFromTheTrailerOfAnOpenedReceiverList)
{
    const QStringList trailer{
        QStringLiteral("Ende CV"), QStringLiteral("59"),        QStringLiteral("eins"),
        QStringLiteral("zwei"),    QStringLiteral("drei"),      QStringLiteral("C 25. März 2011"),
        QStringLiteral("80"),      QStringLiteral("ATmega168"), QStringLiteral(" 2 ")};
    for (int n = 0; n < trailer.size(); ++n)
        ctx.editor.listen_zeilen[178 + n] = trailer[n];
    haupt.cvCount = 150;
    zeige_kennung(ctx, haupt);
    ASSERT_EQ(haupt.list.size(), 151);
    EXPECT_EQ(
        haupt.list.mid(142),
        (QStringList{QStringLiteral(" "), QStringLiteral("T447"), QStringLiteral("59"), QStringLiteral(" "),
                     QStringLiteral("T448"), QStringLiteral("eins"), QStringLiteral("zwei"),
                     QStringLiteral("drei"), QStringLiteral("C 25. März 2011")}));
    EXPECT_TRUE(ctx.decoder.ist_atmega168);
    EXPECT_EQ(ctx.decoder.listen_version, 2);
    EXPECT_EQ(ctx.decoder.ident_text1, QStringLiteral("eins"));
    EXPECT_EQ(ctx.decoding.ident_feld_b, QStringLiteral("drei"));
    EXPECT_EQ(haupt.cvCount, 150);

    // The processor line names the smaller processor only in exactly this spelling.
    ctx.editor.listen_zeilen[185] = QStringLiteral("atmega168");
    zeige_kennung(ctx, haupt);
    EXPECT_FALSE(ctx.decoder.ist_atmega168);
    EXPECT_TRUE(ctx.decoder.ist_atmega328);

    // Blanks behind "Ende CV" leave it the trailer's first line, as the list's open read it.
    haupt.list.clear();
    ctx.editor.listen_zeilen[178] = QStringLiteral("Ende CV  ");
    zeige_kennung(ctx, haupt);
    ASSERT_EQ(haupt.list.size(), 151);
    EXPECT_EQ(haupt.list.value(144), QStringLiteral("59"));
}

TEST_F(ZeigeKennung, NoIdentityWithoutAnXtImageOrAReceiverList)
{
    keepXtImage();
    ctx.decoder.bild_familie = 8; // a vehicle decoder's image is never taken for the module's
    ctx.editor.listen_zeilen[178] = QStringLiteral("CV177 line");
    zeige_kennung(ctx, haupt);
    EXPECT_EQ(haupt.list.size(), 142);
    EXPECT_TRUE(ctx.decoder.ident_wert59.isEmpty());
}

} // namespace
