#include "dialogs/vehicle/cv_series.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "link/helpers.h"
#include "link/schreibe_cv.h"
#include "main/write_plan.h"

bool CvSeries::write(int cv, int value)
{
    // A dialog writes each CV as it stands, as the write of all CVs without read-back does: the
    // family's rules for that writer come as writes and pauses.
    const WritePlan plan = writePlan(ctx_, {Writer::Direct, cv, QString::number(value), std::nullopt});
    // Once the series has stopped, schreibe_cv leaves the writes out and pause() the pauses.
    bool written = plan.refusal == WriteRefusal::None;
    for (const WriteStep& step : plan.steps) {
        if (step.kind == WriteStep::Kind::Pause) {
            pause(step.seconds);
        } else if (step.kind == WriteStep::Kind::Write) {
            const bool quietBefore = ctx_.link.ohne_meldung;
            ctx_.link.ohne_meldung = quietBefore || step.quiet;
            ctx_.editor.aktuelle_cv = step.cv;
            written = schreibe_cv(ctx_, haupt_, step.value) && written;
            ctx_.link.ohne_meldung = quietBefore;
        }
    }
    if (written)
        wroteAny_ = true;
    else
        failed_ << cv;
    return written;
}

void CvSeries::pause(double seconds)
{
    if (!series_.stopped())
        warte_sekunden(seconds);
}

void CvSeries::report(int successMessage) const
{
    if (failed_.isEmpty())
        showMessageNumber(ctx_, successMessage);
    else
        reportNotWritten();
}

void CvSeries::reportNotWritten() const
{
    if (!failed_.isEmpty())
        showMessage(ctx_, notWrittenText(ctx_, failed_));
}
