#include "dialogs/driving/series_write.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "link/helpers.h"
#include "link/schreibe_cv.h"
#include "link/write_series.h"
#include "main/write_plan.h"
#include "main/write_steps.h"

namespace {

// A series plan holds writes only: no read, check or list step reaches this host.
class SeriesHost : public WriteStepHost
{
  public:
    SeriesHost(Context& ctx, MainControls& haupt) : ctx_(ctx), haupt_(haupt) {}

    bool writeCv(int cv, int value) override
    {
        ctx_.editor.aktuelle_cv = cv;
        return schreibe_cv(ctx_, haupt_, value);
    }
    void pause(double seconds) override { warte_sekunden(seconds); }
    void readAll() override {}
    void checkTurnout(bool) override {}
    void showBatteryBlock() override {}

  private:
    Context& ctx_;
    MainControls& haupt_;
};

} // namespace

SeriesOutcome writeSeries(Context& ctx, MainControls& haupt, const QList<CvWrite>& writes)
{
    WriteSeries series(ctx);
    SeriesHost host(ctx, haupt);
    SeriesOutcome outcome;
    for (int i = 0; i < writes.size(); ++i) {
        const auto [cv, value] = writes[i];
        // Once the line is gone the rest is not sent.
        if (series.stopped()) {
            outcome.failed << cv;
            continue;
        }
        if (i > 0)
            warte_sekunden(0.1);
        const WritePlan plan = writePlan(ctx, {Writer::Series, cv, QString::number(value), std::nullopt});
        if (outcome.refused.take(ctx, plan.refusal, cv))
            continue;
        if (plan.refusal != WriteRefusal::None || !runWriteSteps(ctx, plan.steps, host))
            outcome.failed << cv;
    }
    // A value the layout mark refused as it was to be written is named with that reason.
    outcome.refused.takeFromSeries(ctx, outcome.failed);
    return outcome;
}

void tellSeriesOutcome(Context& ctx, const SeriesOutcome& outcome, int done)
{
    if (outcome.allWritten()) {
        showMessageNumber(ctx, done);
        return;
    }
    QStringList report;
    if (!outcome.failed.isEmpty())
        report << notWrittenText(ctx, outcome.failed);
    report << refusedValuesReport(ctx, outcome.refused);
    showMessage(ctx, report.join(QStringLiteral("\r\n\r\n")));
}
