#pragma once

#include <QList>
#include <utility>

class MainControls;
struct Context;

// A CV and the value it gets.
using CvWrite = std::pair<int, int>;

// Writes the CVs in order through their write plans, 0.1 s apart, without a message per CV.
// Returns the CVs that the decoder did not acknowledge or that their plan refused.
QList<int> writeSeries(Context& ctx, MainControls& haupt, const QList<CvWrite>& writes);

// After a series: message text `done` when every CV was written, else one message naming the
// CVs that were not.
void tellSeriesOutcome(Context& ctx, const QList<int>& failed, int done);
