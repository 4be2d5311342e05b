/*
 * Loads lane control from the decoder's last read and saves it as one series: CV177, a pause,
 * CV176, a pause, then the series' report. readAll runs after that.
 */
#include "dialogs/vehicle/lane_control.h"

#include "app/context.h"
#include "dialogs/vehicle/cv_series.h"

LaneForm loadLaneControl(const Context& ctx)
{
    const int lane = ctx.decoder.variante_cv183;
    // For example, CV183 5 gives lane 0; lane control shows as on only when variante is 1.
    return {ctx.decoder.variante == 1, lane >= 1 && lane <= 4 ? lane : 0};
}

void saveLaneControl(Context& ctx, MainControls& haupt, const LaneForm& form,
                     const std::function<void()>& readAll)
{
    CvSeries series(ctx, haupt);
    series.write(177, form.on ? 1 : 0);
    series.pause(0.1);
    if (form.lane != 0)
        series.write(176, form.lane);
    series.pause(0.1);
    series.report(198);
    // Runs even after a failed write.
    readAll();
}
