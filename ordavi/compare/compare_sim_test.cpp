/*
 * Compares a saved list with a simulated decoder. check reads the image, saves the list, changes
 * one CV and reads it again, then expects compareSavedList to list that change before the
 * calibration block.
 */
#include "compare/compare_test_support.h"
#include "compare/comparison.h"
#include "lists/saved_list.h"
#include "readout/lese_alle_cv.h"
#include "readout/readout_test_support.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

namespace {

class CompareOverSimulator : public SimulatedReadTest
{
  protected:
    CompareOverSimulator()
    {
        // Message text n holds "Tnnn", so the calibration heading from text 441 is expected as
        // "T441".
        for (int n = 1; n <= 999; ++n)
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
    }

    void setCv(layouts::Layout layout, int cv, char value)
    {
        QByteArray image = sim.image();
        // The index subtracts one, so positionOf counts positions from one.
        image[layouts::positionOf(layout, cv) - 1] = value;
        sim.setImage(image);
    }

    void check(const char* family, layouts::Layout layout, int cv, const QStringList& differences)
    {
        sim.setFamily(family);
        sim.setImage(defaultImage(family));
        setCv(layout, cv, 5);
        if (layout == layouts::Layout::Xt80) {
            // A module of list version 1, whose saved lists hold CV1 to CV176.
            QByteArray image = sim.image();
            image[191] = 1;
            sim.setImage(image);
        }
        lese_alle_cv(ctx, haupt);
        ASSERT_TRUE(ctx.editor.decoder_gelesen);
        const QString path = folder.filePath(QStringLiteral("saved.mvr"));
        ASSERT_EQ(save_data(ctx, haupt, path), SaveResult::Written);

        // Saved as 5, then changed to 9: the expected row shows the decoder's 9 on the left and
        // the list's 5 on the right.
        setCv(layout, cv, 9);
        lese_alle_cv(ctx, haupt);
        const CompareOutcome outcome = compareSavedList(ctx, path, stubWidth);
        ASSERT_EQ(outcome.end, CompareEnd::Compared) << ui.messages.join(QLatin1Char('|'));
        const int n = int(differences.size());
        EXPECT_EQ(outcome.lines.mid(0, n), differences);
        EXPECT_EQ(outcome.lines.mid(n, 2), (QStringList{QString(), QStringLiteral("T441")}));
        EXPECT_GE(outcome.lines.size(), n + 2 + 5);
        for (const QString& line : outcome.lines.mid(n + 2)) {
            ASSERT_GE(line.size(), 24) << line;
            // With 100 twips per character the right part starts at index 24; each calibration row
            // must start with its right part, so the decoder and the list agree.
            EXPECT_TRUE(line.startsWith(line.mid(24))) << line;
        }
    }
};

// A decoder read and saved, one CV changed in the decoder and read again: the comparison lists
// that CV alone, and the identity rows of the list and of the decoder agree.
TEST_F(CompareOverSimulator, AVehicleDecoderChangedAfterSaving)
{
    check("27", layouts::Layout::OneKilobyte, 3,
          {QStringLiteral(" "), row(QStringLiteral("CV3 = 9"), QStringLiteral("5"))});
}

TEST_F(CompareOverSimulator, AReceiverModuleChangedAfterSaving)
{
    check("80", layouts::Layout::Xt80, 50, {row(QStringLiteral("CV50 = 9"), QStringLiteral("5"))});
}

} // namespace
