/*
 * Builds the lines that list CVs whose value texts differ between two CV tables. Two item tables,
 * the position table and the receiver's CVs, are each built once on first use. builderForFamily
 * picks the table a family's comparison walks and how far. differenceLines walks it in order: each
 * cv-0 entry becomes a blank separator line, and each differing CV becomes a line from itemLabel
 * and differenceLine, padded so that value B starts in one column.
 */
#include "compare/difference_lines.h"

#include "app/texts_by_number.h"

namespace {

// Both tables hold the compared value text in this column.
constexpr int kValueColumn = 2;
// Position 130 maps to CV139 (130 + 9), so the Old builder ends at CV139; position 131, CV140, is
// the first it leaves out.
constexpr int kLastOldPosition = 130;

std::vector<ComparedItem> buildPositions()
{
    std::vector<ComparedItem> items;
    // Step n maps to CV 98 - n, so step 1 is CV97 and step 28 is CV70: the steps run down through
    // the CVs.
    for (int step = 1; step <= 28; ++step)
        items.push_back({step, 98 - step, step});
    // Only its cv of 0 marks this entry as the separator; it reuses position 28, so the positions
    // stay in rising order.
    items.push_back({28, 0, 0});
    items.push_back({29, 1, 0});
    items.push_back({30, 3, 0});
    // Positions 31 to 89 map to CV11 to CV69.
    for (int position = 31; position <= 89; ++position)
        items.push_back({position, position - 20, 0});
    // CV98 and CV99 share position 90, so both stay within the Old builder's range.
    items.push_back({90, 98, 0});
    items.push_back({90, 99, 0});
    // Positions 91 to 150 map to CV100 to CV159.
    for (int position = 91; position <= 150; ++position)
        items.push_back({position, position + 9, 0});
    return items;
}

std::vector<ComparedItem> buildReceiverCvs()
{
    std::vector<ComparedItem> items;
    for (int cv : {1, 11, 12, 13, 14, 15, 17, 18, 22})
        items.push_back({0, cv, 0});
    // Together with the nine single CVs these ranges give 63 + 13 + 8 + 16 + 37 = 137 CVs, so 146
    // in all. There is no cv-0 entry, so the receiver's lines have no separator.
    for (const auto& [from, to] : {std::pair{29, 91}, {96, 108}, {111, 118}, {120, 135}, {140, 176}}) {
        for (int cv = from; cv <= to; ++cv)
            items.push_back({0, cv, 0});
    }
    return items;
}

} // namespace

// Families outside these sets, such as 9 or 79, get None and so no lines at all.
DifferenceBuilder builderForFamily(int family)
{
    if (family >= 0 && family <= 6)
        return DifferenceBuilder::Old;
    if (family == 7 || family == 8)
        return DifferenceBuilder::New;
    if (family == 80 || family == 81)
        return DifferenceBuilder::Receiver;
    return DifferenceBuilder::None;
}

const std::vector<ComparedItem>& vergleich_positionen()
{
    // A function-local static is built on the first call only, so later calls return the same
    // table without rebuilding it.
    static const std::vector<ComparedItem> items = buildPositions();
    return items;
}

const std::vector<ComparedItem>& receiverCvs()
{
    static const std::vector<ComparedItem> items = buildReceiverCvs();
    return items;
}

QString itemLabel(const Context& ctx, const ComparedItem& item)
{
    // Items without a speed step, which includes every receiver CV, get the short "CVx = " label.
    if (item.speedStep == 0)
        return QStringLiteral("CV%1 = ").arg(item.cv);
    // Steps 14 to 20 put one blank before "(CV"; all other steps put two. For example, step 13
    // gives "  13  (CV85)" and step 14 gives "  14 (CV84)".
    const bool narrowGap = item.speedStep >= 14 && item.speedStep <= 20;
    return messageText(ctx, 301) + QStringLiteral("  ") + QString::number(item.speedStep) +
           (narrowGap ? QStringLiteral(" ") : QStringLiteral("  ")) +
           QStringLiteral("(CV%1) = ").arg(item.cv);
}

QString differenceLine(const QString& label, const QString& valueA, const QString& valueB,
                       const TwipsWidth& width)
{
    // Value A is joined directly to the label; padToColumn then measures that text with `width` to
    // place value B.
    return padToColumn(label + valueA, valueB, width);
}

QStringList differenceLines(DifferenceBuilder builder, const Context& ctx, const CvTable& a, const CvTable& b,
                            const TwipsWidth& width)
{
    // None returns at once, before either table is touched.
    if (builder == DifferenceBuilder::None)
        return {};
    const std::vector<ComparedItem>& items =
        builder == DifferenceBuilder::Receiver ? receiverCvs() : vergleich_positionen();
    QStringList lines;
    for (const ComparedItem& item : items) {
        // Breaking here is sound only because the positions never fall along the table.
        if (builder == DifferenceBuilder::Old && item.position > kLastOldPosition)
            break;
        // The separator is added whether or not anything differs, so an Old or New result always
        // holds at least " ".
        if (item.cv == 0) {
            lines << QStringLiteral(" ");
            continue;
        }
        const QString& valueA = a(item.cv, kValueColumn);
        const QString& valueB = b(item.cv, kValueColumn);
        // The values are compared as exact texts, so "5" and "05", or "A" and "a", count as
        // different.
        if (valueA != valueB)
            lines << differenceLine(itemLabel(ctx, item), valueA, valueB, width);
    }
    return lines;
}
