/*
 * Decides whether speed steps waiting to be written would be refused, by comparing the measured
 * decoder's step scale with theirs.
 */
#include "link/step_scale.h"

#include "app/context.h"

bool hasSpeedTable(int family)
{
    return family != 57 && family < 80;
}

StepScale waitingStepScale(const Context& ctx)
{
    if (ctx.editor.fahrstufen_uebernommen)
        return ctx.editor.fahrstufen_skala;
    return stepScaleOf(tableDecoder(ctx), tableFirmware(ctx));
}

bool stepScaleRefuses(const Context& ctx, int cv)
{
    const std::optional<MeasuredDecoder>& measured = ctx.link.measured;
    // Only CV70 to CV97 are checked; family 57, and families 80 and above, never refuse.
    if (cv < 70 || cv > 97 || !measured || !hasSpeedTable(measured->family))
        return false;
    return stepScaleOf(measured->family, measured->firmware) != waitingStepScale(ctx);
}
