/*
 * Converts between the CV table's texts and LightBoxes. CV24 is a bit mask read through kCv24Bits,
 * where the hazard lights stand for both indicator bits. CV60 and CV61 each hold one of three
 * settings. Saving writes the three CVs as one series and names any failures once, at the end.
 */
#include "dialogs/vehicle/light_coupling.h"

#include "app/context.h"
#include "dialogs/vehicle/cv_series.h"
#include "dialogs/vehicle/vehicle_values.h"
#include "formats/number_text.h"

#include <cmath>

namespace {

// The CV24 bit of each box; the hazard lights (box 6) are bits 1 and 2 together.
constexpr std::array<int, 9> kCv24Bits{128, 4, 8, 16, 1, 2, 3, 32, 64};
// Indices into kCv24Bits and LightBoxes::cv24.
constexpr int kLeftIndicator = 4;
constexpr int kRightIndicator = 5;
constexpr int kHazard = 6;

int wholeOf(const QString& text)
{
    // Text that is not a whole number counts as 0.
    return wholeNumber(text).value_or(0);
}

// Only "1", "2" and "3" tick boxes; any other text leaves all three unticked.
std::array<bool, 3> settingBoxes(const QString& text)
{
    if (text == QLatin1String("1"))
        return {true, false, false};
    if (text == QLatin1String("2"))
        return {false, true, false};
    if (text == QLatin1String("3"))
        return {true, true, true};
    return {};
}

} // namespace

LightBoxes loadLightBoxes(const Context& ctx)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    LightBoxes boxes;
    // When CV24's value is 0, every CV24 box stays unticked and any pending value is ignored.
    if (cvWhole(ctx, 24) != 0) {
        const QString pending = table(24, 15);
        // The pending text in column 15 is used only when it is not empty and differs from the
        // current one in column 2.
        const int shown = wholeOf(!pending.isEmpty() && pending != table(24, 2) ? pending : table(24, 2));
        for (int box = 0; box < 9; ++box) {
            // The hazard's value 3 would match whenever both indicators match, so it is left out
            // here and set below. For example 131 = 128 + 2 + 1 ticks Licht 1 and both indicators,
            // which then turn into the hazard lights.
            if (box != kHazard)
                boxes.cv24[box] = (shown & kCv24Bits[box]) == kCv24Bits[box];
        }
        if (boxes.cv24[kLeftIndicator] && boxes.cv24[kRightIndicator]) {
            boxes.cv24[kLeftIndicator] = false;
            boxes.cv24[kRightIndicator] = false;
            boxes.cv24[kHazard] = true;
        }
    }
    boxes.cv60 = settingBoxes(table(60, 2));
    boxes.cv61 = settingBoxes(table(61, 2));
    return boxes;
}

int cv24Value(const LightBoxes& boxes)
{
    int value = 0;
    for (int box = 0; box < 9; ++box) {
        const bool indicator = box == kLeftIndicator || box == kRightIndicator;
        // With the hazard lights ticked, the indicators add nothing, so left plus hazard gives 3,
        // not 4.
        if (boxes.cv24[box] && !(indicator && boxes.cv24[kHazard]))
            value += kCv24Bits[box];
    }
    return value;
}

// For example {true, false, true} gives 3, and all unticked gives 0.
int settingValue(const std::array<bool, 3>& boxes)
{
    int value = 0;
    for (int i = 0; i < 3; ++i) {
        if (boxes[i])
            value = i + 1;
    }
    return value;
}

void saveLightBoxes(Context& ctx, MainControls& haupt, const LightBoxes& boxes)
{
    CvSeries series(ctx, haupt);
    // Each write is made whatever the earlier ones returned; CvSeries gathers the failures.
    series.write(24, cv24Value(boxes));
    series.pause(0.1);
    series.write(60, settingValue(boxes.cv60));
    series.pause(0.1);
    series.write(61, settingValue(boxes.cv61));
    series.reportNotWritten();
}
