#pragma once

#include "app/context.h"
#include "app/twips_padding.h"

#include <QStringList>
#include <vector>

// Which CVs a comparison lists, by the family of the compared list.
enum class DifferenceBuilder
{
    Old,      // families 0 to 6: positions 1 to 130 of the position table
    New,      // families 7 and 8: all 150 positions
    Receiver, // the receiver module (80, 81): its 146 CVs
    None,     // any other family: no difference lines
};

DifferenceBuilder builderForFamily(int family);

// One compared item: a CV with its label, or the separator line after speed step 28 (cv 0).
struct ComparedItem
{
    int position = 0; // the position in the table; 0 for the receiver's CVs
    int cv = 0;
    int speedStep = 0; // 1 to 28 for the speed steps, else 0
};

// The 28 speed steps (CV97 down to CV70), the separator, CV1, CV3, CV11 to CV69, CV98 and CV99
// (one position), CV100 to CV159.
const std::vector<ComparedItem>& vergleich_positionen();
// CV1, CV11 to CV15, CV17, CV18, CV22, CV29 to CV91, CV96 to CV108, CV111 to CV118,
// CV120 to CV135, CV140 to CV176.
const std::vector<ComparedItem>& receiverCvs();

// The label in front of value A: text 301 and "  n  (CVx) = " for a speed step, else "CVx = ".
QString itemLabel(const Context& ctx, const ComparedItem& item);

// The line of one differing item: label and value A, blanks up to the right column, value B.
QString differenceLine(const QString& label, const QString& valueA, const QString& valueB,
                       const TwipsWidth& width);

// The lines of every item whose values differ as texts (column 2 of `a` against column 2 of
// `b`), in the builder's order; the builders of the position table always add the separator
// line " " after speed step 28.
QStringList differenceLines(DifferenceBuilder builder, const Context& ctx, const CvTable& a, const CvTable& b,
                            const TwipsWidth& width);
