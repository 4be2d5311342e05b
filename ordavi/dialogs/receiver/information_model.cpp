/*
 * Turns the current CV100, CV39, CV98 and CV96 into the rows of the Information window. Offsets
 * grow by 400 per row after the CV100 row at 0. An empty caption still keeps its place as a row.
 */
#include "dialogs/receiver/information_model.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/receiver/receiver_link.h"

namespace {

constexpr int kRowStep = 400;

// The caption of the highest of bits 0 to 4 that `bits` holds, 0 for none.
int highestBitCaption(int bits, int firstCaption)
{
    int caption = 0;
    // Later bits overwrite the caption, so the highest set bit wins. With 937 as the first
    // caption, 3 gives 938 and 16 gives 941.
    for (int k = 0; k <= 4; ++k) {
        if (bits & (1 << k))
            caption = firstCaption + k;
    }
    return caption;
}

} // namespace

QList<InformationRow> informationRows(const Context& ctx)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    const auto caption = [&ctx](int n) { return n ? captionText(ctx, n) : QString(); };
    const int cv100 = currentValue(ctx, 100);
    // The CV100 row shows the table's text unchanged, so "x" shows as "x" although it reads as 0.
    QList<InformationRow> rows{{QStringLiteral("CV100:"), true, table(100, 2), 0, true}};
    if (cv100 <= 0)
        return rows;

    // With none of bits 0 to 4 set, the caption is 0 and the row's text stays empty.
    rows << InformationRow{caption(highestBitCaption(cv100, 937)), false, {}, kRowStep, true};
    int offset = kRowStep;
    // Only a set bit adds a row and moves the offset on. For example, 161 (128 + 32 + 1) gives
    // C942 at 800 and C944 at 1200.
    for (const auto& [bit, flagCaption] : {std::pair{32, 942}, {64, 943}, {128, 944}}) {
        if (cv100 & bit) {
            offset += kRowStep;
            rows << InformationRow{caption(flagCaption), false, {}, offset, true};
        }
    }
    const QString cv39 = table(39, 2);
    // CV39 is compared as text, so only exactly "2", "3" or "4" gives a caption.
    const int typeCaption = cv39 == QLatin1String("2")   ? 945
                            : cv39 == QLatin1String("3") ? 946
                            : cv39 == QLatin1String("4") ? 947
                                                         : 0;
    const int cv98 = currentValue(ctx, 98);
    // Bit 64 is tested first: 96 gives 949.
    const int returnCaption = (cv98 & 64) ? 949 : (cv98 & 32) ? 948 : 0;
    // The servo direction is reversed for a light function in use: the same bit in CV100 and CV96.
    const int directionCaption = highestBitCaption(cv100 & currentValue(ctx, 96), 950);
    const QList<InformationRow> tail{
        {QStringLiteral("CV39"), true, cv39, 0, true},
        {caption(typeCaption), false, {}, 0, true},
        {QStringLiteral("CV98"), true, table(98, 2), 0, true},
        {caption(returnCaption), false, {}, 0, true},
        {caption(directionCaption), false, {}, 0, directionCaption != 0},
    };
    // Each row is taken by copy so its offset can be set. The tail continues after the last flag
    // row.
    for (InformationRow row : tail) {
        offset += kRowStep;
        row.offset = offset;
        rows << row;
    }
    return rows;
}
