#pragma once

#include "main/refused_values.h"

#include <QList>
#include <utility>

class MainControls;
struct Context;

// A CV and the value it gets.
using CvWrite = std::pair<int, int>;

// The CVs a series did not write.
struct SeriesOutcome
{
    // Those the decoder did not acknowledge, those their plan refused otherwise, and those left
    // out after the line was lost.
    QList<int> failed;
    // Those whose values no write sends as they stand: nothing was sent for them.
    RefusedValues refused;

    bool allWritten() const { return failed.isEmpty() && refused.isEmpty(); }
};

// Writes the CVs in order through their write plans, 0.1 s apart, as one series
// (link/write_series.h): no message per CV, and once the line is lost or another decoder answers
// nothing more is sent.
SeriesOutcome writeSeries(Context& ctx, MainControls& haupt, const QList<CvWrite>& writes);

// After a series: message text `done` when every CV was written, else one message saying why and
// naming the CVs that were not.
void tellSeriesOutcome(Context& ctx, const SeriesOutcome& outcome, int done);
