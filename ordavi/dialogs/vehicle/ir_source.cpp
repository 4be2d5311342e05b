/*
 * Reads and writes the IR source bits of CV21 through kSourceMask. Loading maps the masked bits to
 * an option, irSourceBits maps an option back to its bits, and cv21WithIrSource puts them into
 * CV21 while keeping the other bits.
 */
#include "dialogs/vehicle/ir_source.h"

#include "app/context.h"
#include "dialogs/vehicle/cv_series.h"
#include "dialogs/vehicle/vehicle_values.h"

namespace {

// 28 is 4 + 8 + 16, that is bits 2 to 4.
constexpr int kSourceMask = 28;

} // namespace

IrSourceForm loadIrSource(const Context& ctx)
{
    // For example CV21 26 gives 26 & 28 = 24, which is PcSender; CV21 30 gives 28, which is
    // unknown.
    const int bits = cvWhole(ctx, 21) & kSourceMask;
    IrSourceForm form;
    form.cv21_wert = bits;
    switch (bits) {
    case 0:
    case 8: // the PC sender in infrared mode, which the bus automatics set: no option here
        break;
    case 4:
        form.shown = IrSource::DccBooster;
        break;
    case 24:
        form.shown = IrSource::PcSender;
        break;
    default:
        form.unknown = true;
        break;
    }
    return form;
}

int irSourceBits(IrSource source)
{
    switch (source) {
    case IrSource::DccBooster:
        return 4;
    case IrSource::PcSender:
        return 24;
    case IrSource::None:
        break;
    }
    return 0;
}

int cv21WithIrSource(int cv21, int sourceBits)
{
    // For example CV21 6 with source bits 24: 6 & ~28 = 2, and 2 | 24 = 26.
    return (cv21 & ~kSourceMask) | (sourceBits & kSourceMask);
}

void saveIrSource(Context& ctx, MainControls& haupt, int sourceBits)
{
    const int value = cv21WithIrSource(cvWhole(ctx, 21), sourceBits);
    CvSeries series(ctx, haupt);
    // The table changes only when the decoder took the write.
    if (series.write(21, value))
        ctx.editor.cv_tabelle(21, 2) = QString::number(value);
    series.reportNotWritten();
}
