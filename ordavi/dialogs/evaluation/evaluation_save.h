#pragma once

#include "dialogs/evaluation/evaluation_save_plan.h"

#include <functional>

class EvaluationGrid;
class MainControls;
struct Context;

// What a save needs of its window: the battery dialog, and the pause between writes
// (warte_sekunden; tests record the pauses instead of waiting them out).
struct EvaluationSaveHooks
{
    std::function<BatteryChoice()> batteryDialog;
    std::function<void(double seconds)> pause;
};

// "Speichern" of an evaluation editor: asks for the battery test (and shows the battery dialog
// on Yes), writes the plan of evaluationSavePlan() CV by CV with schreibe_cv as one series
// (link/write_series.h), going on past a refused frame but not past a lost line or another
// decoder, and ends with a report: nothing changed (145), changed (146), or why and which CVs were
// not written. The class save shows a notice about the turnout set-up after the battery CVs unless
// the series has stopped. Writes are quiet while serie_aktiv is set for the whole save. True when
// every CV was written.
bool saveEvaluation(Context& ctx, MainControls& haupt, const EvaluationGrid& grid,
                    const EvaluationPlaces& places, const EvaluationSaveHooks& hooks);
