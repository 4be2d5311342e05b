#include "link/acknowledged_write.h"
#include "link/link_fixture_test_support.h"

namespace {

using AcknowledgedWrite = LinkTest;

// What the decoder took stands for every CV that shows the same byte of its image, and only for
// those: CV24 and CV116 share byte 176, CV27 and CV59 byte 178, CV5 and step 28 (CV70) byte 1 but
// for the firmware that keeps CV5 in a byte of its own.
TEST_F(AcknowledgedWrite, TakesTheValueForEveryCvOfItsByte)
{
    const struct
    {
        const char* name;
        int family;
        int firmware;
        int cv;
        int value;
        QList<int> taking;
        QList<int> keeping;
    } cases[] = {
        {"MV07 light coupling", 7, 3, 24, 144, {24, 116}, {23, 25}},
        {"MV07 top step", 7, 3, 5, 200, {5, 70}, {71}},
        {"MV07 step 1", 7, 3, 97, 9, {97, 2}, {96}},
        {"MV07 firmware 4 top step", 7, 4, 5, 200, {5}, {70}},
        {"MV07 firmware 4 step 1", 7, 4, 97, 9, {97}, {2}},
        {"MV05 CV27", 1, 0, 27, 3, {27, 59}, {28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.editor.cv_tabelle = CvTable();
        ctx.decoder.decoder_typ = c.family;
        ctx.decoder.firmware_nr = c.firmware;
        for (int cv = 1; cv <= 200; ++cv) {
            ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("1");
            ctx.editor.cv_tabelle(cv, 15) = QStringLiteral("7");
        }

        takeAcknowledgedWrite(ctx, haupt, c.cv, c.value);

        for (const int cv : c.taking) {
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QString::number(c.value)) << "CV" << cv;
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 15), QString()) << "CV" << cv;
        }
        for (const int cv : c.keeping) {
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QStringLiteral("1")) << "CV" << cv;
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 15), QStringLiteral("7")) << "CV" << cv;
        }
    }
}

} // namespace
