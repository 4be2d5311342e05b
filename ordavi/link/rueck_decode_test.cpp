/*
 * Checks that decoding a read-back image gives the same CV texts as the read-out's decoding of
 * that image, for every family and firmware variant. It also checks that the read-back neither
 * asks the user nor touches the CV table. readOut and readBack feed one ImageBuilder image through
 * the two paths. cv_rueckgelesen is preset to "kept" so that entries the decoder leaves alone can
 * be told apart.
 */
#include "app/context.h"
#include "image/dispatch.h"
#include "image/main_list_view.h"
#include "link/rueck_decode.h"
#include "platform/settings_store.h"
#include "tests/support/image_builder.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

class RueckDecode : public ::testing::Test
{
  protected:
    RueckDecode()
    {
        // A comma for the halves of CV99, so that the text must come out as the read-out wrote it.
        qputenv("ORDAVI_LOCALE", "de_DE");
        // Every CV from 0 to 256 starts with the marker that readBack must leave on CVs the
        // decoder does not fill.
        for (int cv = 0; cv <= 256; ++cv)
            ctx.link.cv_rueckgelesen[cv] = QStringLiteral("kept");
    }
    // Unsetting the locale keeps it from reaching other tests in the same process.
    ~RueckDecode() override { qunsetenv("ORDAVI_LOCALE"); }

    // The read-out's decoding of the image into the CV table.
    void readOut(int typ, const ImageBuilder& image)
    {
        ctx.decoder.decoder_typ = typ;
        // The read-out takes the image as reply bytes in empfangs_puffer, while the read-back
        // takes it from speicher_bild. Both come from the same builder.
        ctx.link.empfangs_puffer = image.reply();
        MainListView view;
        // Any CV write fails the test, because decoding may only fill the table.
        const AkkuLink link{[] {}, [](int cv, int) { ADD_FAILURE() << "CV" << cv << " written"; }};
        dekodiere_bild(ctx, view, link);
    }
    // The read-back's decoding of the image, as the read-back hands it over.
    void readBack(int typ, const ImageBuilder& image)
    {
        ctx.decoder.decoder_typ = typ;
        // speicher_bild is indexed from 1, matching image.at(p).
        for (int p = 1; p <= image.size(); ++p)
            ctx.decoder.speicher_bild[p] = quint8(image.at(p));
        image_zu_cv_werte(ctx);
    }

    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    Context ctx{ui, settings};
};

struct Variant
{
    const char* name;
    int typ;
    int lastCv; // the highest CV the decoder fills, which tells the decoders and variants apart
    ImageBuilder image;
    // Set where the read-out asks for the battery kind, so the test scripts one message and an
    // empty input as its answers.
    bool asksBatteryKind = false;
};

ImageBuilder mv0708(int typ, int firmware, int sublevel)
{
    // Byte 157 odd gives CV99 a half; CV56 bit 1 with option byte 80 reaches CV185 to CV200.
    return ImageBuilder(typ).fillPattern().firmware(firmware).sublevel(sublevel).byte(157, 151).byte(62, 0);
}

std::vector<Variant> everyFamilyAndVariant()
{
    // The lastCv values differ between variants, for example 159 for MV07 firmware 0 against 184
    // for firmware 7. They prove each image really reached its intended branch.
    return {
        {"MV04", 0, 139, ImageBuilder(0).fillPattern().sublevel(3).byte(157, 151)},
        {"MV04 own lists", 4, 139, ImageBuilder(4).fillPattern().sublevel(0)},
        {"MV05", 1, 139, ImageBuilder(1).fillPattern().sublevel(2)},
        {"MV05 own lists", 5, 139, ImageBuilder(5).fillPattern().sublevel(3)},
        {"MV06", 2, 139, ImageBuilder(2).fillPattern().sublevel(3).byte(157, 0)},
        {"MV06 own lists", 6, 139, ImageBuilder(6).fillPattern().sublevel(1)},
        {"trailer decoder", 57, 181, ImageBuilder(57).fillPattern().sublevel(3).byte(157, 151)},
        {"MV07 firmware 0", 7, 159, mv0708(7, 0, 3)},
        {"MV08 firmware 2, CV185 on", 8, 200, mv0708(8, 2, 4).cv(56, 2).byte80(1).byte(815, 0)},
        {"MV08 firmware 3, CV185 off", 8, 184, mv0708(8, 3, 4).cv(56, 2).byte80(1).byte(815, 1)},
        {"MV07 firmware 7", 7, 184, mv0708(7, 7, 4)},
        {"MV08 firmware 4", 8, 171, mv0708(8, 4, 3)},
        {"MV08 firmware 4, variant 1", 8, 171, mv0708(8, 4, 3).byte(792, 1)},
        {"MV07 firmware 6", 7, 161, mv0708(7, 6, 3)},
        {"MV08 firmware 6, sublevel 4", 8, 184, mv0708(8, 6, 4)},
        {"MV07 battery firmware 5", 7, 176, mv0708(7, 5, 3).byte80(0)},
        {"MV08 battery firmware 8", 8, 200, mv0708(8, 8, 4).byte80(1).cv(56, 2).byte(792, 0)},
        {"MV07 battery by CV22", 7, 176, mv0708(7, 1, 3).byte(62, 32)},
        {"MV08 battery kind unknown", 8, 176, mv0708(8, 5, 3).byte(929, 255), true},
        {"XT sub-version 1", 80, 176, ImageBuilder(80).fillPattern().byte(480, 1)},
        {"XT sub-version 2", 80, 176, ImageBuilder(80).fillPattern().byte(480, 2).byte(478, 43)},
        {"XT sub-version 3", 80, 176, ImageBuilder(80).fillPattern().byte(480, 3).byte(478, 42)},
        {"XT sub-version 4", 80, 176, ImageBuilder(80).fillPattern().byte(480, 4).byte(478, 43)},
        {"XT second kind", 81, 176, ImageBuilder(81).fillPattern().byte(480, 3)},
    };
}

// An unchanged CV must never look changed before writing all: whatever the read-out put into the
// CV table, the read-back of the same image gives the same text, and it names no other CV.
TEST_F(RueckDecode, ReadBackOfAnUnchangedImageEqualsTheReadOut)
{
    // These are the XT CVs that read back as "0" even though the read-out leaves their table cells
    // empty.
    const std::set<int> xtWithoutByte = {109, 110, 119, 136, 137, 138, 139};
    for (const Variant& v : everyFamilyAndVariant()) {
        SCOPED_TRACE(v.name);
        for (int cv = 0; cv <= 256; ++cv) {
            // The table column and markers are reset for each variant, so one variant's values
            // cannot satisfy the next.
            ctx.editor.cv_tabelle(cv, 2).clear();
            ctx.link.cv_rueckgelesen[cv] = QStringLiteral("kept");
        }
        if (v.asksBatteryKind)
            ui.answerMessage(Answer::Ok, QStringLiteral("CV162")).answerInput(QString());
        readOut(v.typ, v.image);
        // Every scripted answer must be used. This proves the battery question came exactly where
        // it was expected.
        ASSERT_TRUE(ui.allUsed());
        CvTable table = ctx.editor.cv_tabelle;
        // The message count before the read-back is kept, so the check after it shows the
        // read-back asked nothing.
        const qsizetype shown = ui.messages.size();

        readBack(v.typ, v.image);

        EXPECT_EQ(ui.messages.size(), shown) << "the read-back asked the user";
        int lastFilled = 0;
        // CV0 is not compared, and only cells the read-out filled must match the read-back text.
        for (int cv = 1; cv <= 256; ++cv) {
            const QString& readOutValue = table(cv, 2);
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), readOutValue) << "the read-back changed the CV table";
            if (!readOutValue.isEmpty()) {
                lastFilled = cv;
                EXPECT_EQ(ctx.link.cv_rueckgelesen[cv], readOutValue) << "CV" << cv;
            } else if (v.typ == 80 && xtWithoutByte.contains(cv)) {
                EXPECT_EQ(ctx.link.cv_rueckgelesen[cv], "0") << "CV" << cv;
            } else {
                EXPECT_EQ(ctx.link.cv_rueckgelesen[cv], "kept") << "CV" << cv;
            }
        }
        // The highest CV the read-out filled must equal the variant's lastCv.
        EXPECT_EQ(lastFilled, v.lastCv);
    }
}

TEST_F(RueckDecode, TextsAsTheTableShowsThem)
{
    // An MV05 at sublevel 3 with byte 157 odd gives CV99 a half, which the German locale writes as
    // "0,5".
    readBack(1, ImageBuilder(1).sublevel(3).byte(157, 151).cv(29, 255).cv(3, 0).cv(97, 17));
    EXPECT_EQ(ctx.link.cv_rueckgelesen[99], "0,5");
    EXPECT_EQ(ctx.link.cv_rueckgelesen[29], "255");
    EXPECT_EQ(ctx.link.cv_rueckgelesen[3], "0");
    EXPECT_EQ(ctx.link.cv_rueckgelesen[2], "17") << "CV2 reads the byte of speed step 1";
    // CV140 lies above MV05's last filled CV, 139, so it keeps its marker.
    EXPECT_EQ(ctx.link.cv_rueckgelesen[140], "kept");
}

TEST_F(RueckDecode, UnknownFamilyChangesNothing)
{
    // An unknown family must leave every entry, CV0 included, at its marker.
    ctx.decoder.decoder_typ = 99;
    image_zu_cv_werte(ctx);
    for (int cv = 0; cv <= 256; ++cv)
        ASSERT_EQ(ctx.link.cv_rueckgelesen[cv], "kept") << cv;
}

} // namespace
