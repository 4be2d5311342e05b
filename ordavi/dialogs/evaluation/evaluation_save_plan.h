#pragma once

#include "app/context.h"
#include "main/write_plan.h"

#include <QList>
#include <array>

class EvaluationGrid;

// What the user decided about the battery test before a save: no battery test, the battery
// dialog cancelled, or its settings confirmed.
struct BatteryChoice
{
    enum class Outcome
    {
        NotWanted,
        Cancelled,
        Confirmed,
    };
    Outcome outcome = Outcome::NotWanted;
    int akku_flags1 = 0; // the new CV99
    int akku_flags2 = 0; // the new CV100
};

// The writes and pauses of an evaluation save, in order. The battery CVs come first; the class
// save shows its notice between them and the rest.
struct EvaluationSavePlan
{
    QList<WriteStep> battery;
    QList<WriteStep> evaluation;
    // Places and grid CVs written because they differ from the current values: the closing
    // report says whether the save changed anything.
    int changed = 0;
};

// The eight place boxes: the class or number each selects, -1 where a box selects none (its CV
// is left alone).
using EvaluationPlaces = std::array<int, 8>;

// The save of the editor's grid and places against the current values of the CV table. Places
// and grid CVs are written only where they differ (an empty or non-numeric current value always
// differs); the evaluation mode in CV98 is switched to this evaluation, the other evaluation is
// cleared and bit value 4 of CV24 taken off.
EvaluationSavePlan evaluationSavePlan(const EvaluationGrid& grid, const EvaluationPlaces& places,
                                      const CvTable& table, const BatteryChoice& battery);
