#include "app/context.h"
#include "image/cv_maps.h"
#include "link/rueck_decode.h"
#include "platform/settings_store.h"
#include "tests/support/image_builder.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RueckDecode : public ::testing::Test
{
  protected:
    RueckDecode()
    {
        qputenv("ORDAVI_LOCALE", "en_GB");
        for (int cv = 0; cv <= 256; ++cv)
            ctx.cv_rueckgelesen[cv] = QStringLiteral("kept");
    }
    void decode(int typ, const ImageBuilder& image)
    {
        ctx.decoder_typ = typ;
        for (int p = 1; p <= image.size(); ++p)
            ctx.speicher_bild[p] = quint8(image.at(p));
        image_zu_cv_werte(ctx);
    }
    const QString& cv(int n) const { return ctx.cv_rueckgelesen[n]; }

    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    Context ctx{ui, settings};
};

TEST_F(RueckDecode, EveryMappedCvReadsBackAsWritten)
{
    for (const int typ : {0, 1, 2, 4, 5, 6, 57, 80}) {
        SCOPED_TRACE(typ);
        ctx.xt_version = 3;
        ImageBuilder image(typ);
        int value = 0;
        for (const CvMapRow& row : imageMapFor(typ)) {
            if (row.cv != 2 && row.cv != 5 && row.cv != 28 && row.cv != 59 && row.cv != 116)
                image.cv(row.cv, value = (value + 37) % 256);
        }
        decode(typ, image);
        for (const CvMapRow& row : imageMapFor(typ)) {
            if (row.cv != 28) {
                EXPECT_EQ(cv(row.cv), QString::number(image.at(row.position))) << "CV" << row.cv;
            }
        }
    }
}

TEST_F(RueckDecode, SharedBytesGiveEqualValues)
{
    decode(1, ImageBuilder(1).byte(55, 17).byte(1, 200).byte(176, 255).byte(178, 0).byte(222, 99));
    EXPECT_EQ(cv(2), "17");
    EXPECT_EQ(cv(97), "17");
    EXPECT_EQ(cv(5), "200");
    EXPECT_EQ(cv(70), "200");
    EXPECT_EQ(cv(24), "255");
    EXPECT_EQ(cv(116), "255");
    EXPECT_EQ(cv(27), "0");
    EXPECT_EQ(cv(59), "0");
    EXPECT_EQ(cv(4), "kept");
    EXPECT_EQ(cv(99), "kept") << "sublevel 0 has no CV99";
}

TEST_F(RueckDecode, Cv99FromByte157AtSublevelThree)
{
    ctx.decoder_sublevel = 3;
    const std::pair<int, const char*> cases[] = {{0, "0"},     {150, "1"},    {152, "0"}, {160, "-4"},
                                                 {151, "0.5"}, {153, "-0.5"}, {1, "75.5"}};
    for (const auto& [byte, text] : cases) {
        decode(2, ImageBuilder(2).byte(157, byte));
        EXPECT_EQ(cv(99), text) << byte;
    }
    qputenv("ORDAVI_LOCALE", "de_DE");
    decode(2, ImageBuilder(2).byte(157, 151));
    EXPECT_EQ(cv(99), "0,5");
}

TEST_F(RueckDecode, TrailerDecoderAsTheReadOutShowsIt)
{
    ctx.decoder_sublevel = 3;
    decode(57, ImageBuilder(57).fillPattern().byte(345, 0).byte(346, 255).byte(157, 150));
    for (int n = 140; n <= 179; ++n)
        ASSERT_EQ(cv(n), "0") << n;
    EXPECT_EQ(cv(180), "0");
    EXPECT_EQ(cv(181), "255");
    EXPECT_EQ(cv(99), "1");
}

TEST_F(RueckDecode, Mv0708ExtensionFollowsTheFirmware)
{
    const ImageBuilder image = ImageBuilder(8).fillPattern();
    ctx.firmware_nr = 0;
    decode(8, image);
    EXPECT_EQ(cv(159), QString::number(image.at(790)));
    EXPECT_EQ(cv(160), "kept");

    ctx.firmware_nr = 5;
    decode(8, image);
    EXPECT_EQ(cv(184), QString::number(image.at(815)));
    EXPECT_EQ(cv(185), "kept");

    ctx.cv_tabelle(56, 2) = "2";
    decode(8, ImageBuilder(8).fillPattern().byte80(1));
    EXPECT_EQ(cv(200), QString::number(image.at(831)));
}

TEST_F(RueckDecode, XtRowsBySubVersion)
{
    ctx.xt_version = 1;
    decode(80, ImageBuilder(80).fillPattern());
    EXPECT_EQ(cv(23), "kept");
    EXPECT_EQ(cv(24), "kept");
    EXPECT_EQ(cv(109), "kept") << "the read-out does not decode CV109";

    ctx.xt_version = 2;
    decode(80, ImageBuilder(80).fillPattern().byte(463, 7).byte(478, 43).byte(351, 9));
    EXPECT_EQ(cv(23), "7");
    EXPECT_EQ(cv(24), "kept");
    EXPECT_EQ(cv(28), "9");
}

TEST_F(RueckDecode, UnknownFamilyChangesNothing)
{
    decode(81, ImageBuilder(81).fillPattern());
    EXPECT_EQ(cv(1), "kept");
}

} // namespace
