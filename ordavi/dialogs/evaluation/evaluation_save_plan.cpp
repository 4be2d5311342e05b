#include "dialogs/evaluation/evaluation_save_plan.h"

#include "dialogs/evaluation/evaluation_grid.h"
#include "main/unwritten_values.h"

namespace {

// The class save pauses 0.1 s after every CV; the number save 0.05 s after each place and each
// column, 0.1 s after the other CVs.
constexpr double kPause = 0.1;
constexpr double kShortPause = 0.05;

bool differs(const QString& current, int value)
{
    const std::optional<int> stored = storedValue(current);
    return !stored || *stored != value;
}

int currentValue(const CvTable& table, int cv)
{
    return storedValue(table(cv, 2)).value_or(0);
}

// The value a write that sets some bits of the CV keeps the others of.
int valueBuiltOn(const CvTable& table, int cv)
{
    return storedValue(valueToBuildOn(table, cv)).value_or(0);
}

class PlanBuilder
{
  public:
    PlanBuilder(const CvTable& table, QList<WriteStep>& steps, int& changed)
        : table_(table), steps_(steps), changed_(changed)
    {
    }

    void write(int cv, int value, double pause)
    {
        steps_ << Step::write(cv, value);
        if (pause > 0)
            steps_ << Step::pause(pause);
    }

    // A place or grid CV: written quietly where it differs, counted for the report.
    void writeChanged(int cv, int value)
    {
        if (!differs(table_(cv, 2), value))
            return;
        steps_ << Step::quietWrite(cv, value);
        ++changed_;
    }

    void pause(double seconds) { steps_ << Step::pause(seconds); }

    void zeros(int first, int last, double pause)
    {
        for (int cv = first; cv <= last; ++cv)
            write(cv, 0, pause);
    }

    // The evaluation mode: bit values 2, 4 and 16 cleared, then `mode` set.
    void mode(int mode) { steps_ << Step::quietWrite(98, (valueBuiltOn(table_, 98) & 233) + mode); }

    void cv24()
    {
        const int cv24 = valueBuiltOn(table_, 24);
        if (cv24 & 4)
            write(24, cv24 - 4, kPause);
    }

  private:
    const CvTable& table_;
    QList<WriteStep>& steps_;
    int& changed_;
};

void batterySteps(const BatteryChoice& battery, EvaluationKind kind, const CvTable& table, PlanBuilder& b)
{
    const bool numbers = kind == EvaluationKind::VehicleNumber;
    switch (battery.outcome) {
    case BatteryChoice::Outcome::NotWanted:
        b.write(100, 0, kPause);
        return;
    case BatteryChoice::Outcome::Cancelled:
        b.write(99, currentValue(table, 99), kPause);
        b.zeros(100, numbers ? 108 : 100, kPause);
        return;
    case BatteryChoice::Outcome::Confirmed:
        b.write(99, battery.akku_flags1, kPause);
        b.write(100, battery.akku_flags2, kPause);
        if (numbers)
            b.zeros(101, 108, kPause);
        return;
    }
}

} // namespace

EvaluationSavePlan evaluationSavePlan(const EvaluationGrid& grid, const EvaluationPlaces& places,
                                      const CvTable& table, const BatteryChoice& battery)
{
    const EvaluationKind kind = grid.kind();
    const EvaluationShape shape = shapeOf(kind);
    const bool classes = kind == EvaluationKind::VehicleClass;
    const double pause = classes ? kPause : kShortPause;

    EvaluationSavePlan plan;
    PlanBuilder batteryPart(table, plan.battery, plan.changed);
    batterySteps(battery, kind, table, batteryPart);

    PlanBuilder b(table, plan.evaluation, plan.changed);
    for (int k = 1; k <= 8; ++k) {
        if (places[k - 1] >= 0)
            b.writeChanged(shape.firstPlaceCv + k - 1, places[k - 1]);
        b.pause(pause);
    }
    for (int c = 1; c <= shape.columns; ++c) {
        b.writeChanged(shape.firstBitsCv + c - 1, grid.functionBits(c));
        if (classes)
            b.pause(pause);
        b.writeChanged(shape.firstCommandCv + c - 1, grid.commandValue(c));
        b.pause(pause);
    }
    b.mode(classes ? 2 : 4);
    // The other evaluation is switched off over the same ranges that the module's other set-ups
    // clear: the number places and CV140 to CV170, or CV120 to CV127.
    if (classes) {
        b.zeros(111, 118, kPause);
        b.zeros(140, 170, kPause);
    } else {
        b.zeros(120, 127, kPause);
    }
    b.cv24();
    return plan;
}
