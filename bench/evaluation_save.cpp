#include "dialogs/evaluation/evaluation_save.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "bench/bench_setup.h"
#include "bench/bench_timing.h"
#include "dialogs/evaluation/evaluation_grid.h"
#include "link/helpers.h"
#include "tools/decoder-sim/decoder_sim.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QCoreApplication>
#include <cstdio>

// Saves the vehicle-class evaluation to a simulated receiver module at 4800 baud with every place
// and every class column changed, pausing for real between the writes as the save does. Prints
// how close the time comes to its pauses plus the line time of its frames, and how little CPU the
// waits cost.

namespace {

// "%" with its two-byte reply, "EWS" with its acknowledgement and the three-byte frame with its
// acknowledgement, 10 bits a byte.
double writeLineSeconds(int baud)
{
    return (1 + 2 + 3 + 1 + 3 + 1) * 10.0 / baud;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int baud = 4800;
    DecoderSim sim("80");
    if (!startSimulator(sim, baud, "evaluation_save"))
        return 1;
    // Every box is answered with OK (the battery question thus with No): the question, the
    // turnout notice and the report; any further box is a failed write.
    BenchProgram program(sim.devicePath());
    Context& ctx = program.ctx;
    // The table is the module's, as after reading it: every write is judged against its family.
    ctx.decoder.decoder_typ = 80;
    ctx.editor.tableFamily = 80;
    ctx.editor.decoder_gelesen = true;
    ctx.decoder.decoder_sublevel = 3;
    ctx.decoder.xt_version = 2;

    // The module holds zeros; the editor shows every class with a position, a command and a
    // place of its own.
    CvTable edited;
    for (int cv : {24, 39, 40, 98, 99, 100})
        ctx.editor.cv_tabelle(cv, 2) = edited(cv, 2) = QStringLiteral("0");
    EvaluationPlaces places{};
    for (int k = 0; k < 8; ++k) {
        ctx.editor.cv_tabelle(101 + k, 2) = QStringLiteral("0");
        places[k] = 8 + k;
    }
    for (int g = 0; g < 16; ++g) {
        ctx.editor.cv_tabelle(120 + g, 2) = ctx.editor.cv_tabelle(43 + g, 2) = QStringLiteral("0");
        edited(120 + g, 2) = QStringLiteral("65");
        edited(43 + g, 2) = QString::number(1 + g);
    }
    const EvaluationGrid grid(EvaluationKind::VehicleClass, edited, ctx.decoder.xt_version);
    const EvaluationSavePlan plan = evaluationSavePlan(grid, places, ctx.editor.cv_tabelle, {});
    double pauses = 0;
    QList<WriteStep> writes;
    for (const QList<WriteStep>* part : {&plan.battery, &plan.evaluation}) {
        for (const WriteStep& step : *part) {
            if (step.kind == WriteStep::Kind::Pause)
                pauses += step.seconds;
            else if (step.kind == WriteStep::Kind::Write)
                writes << step;
        }
    }

    NoMainControls haupt;
    const Stopwatch stopwatch;
    const bool saved =
        saveEvaluation(ctx, haupt, grid, places, {[] { return BatteryChoice{}; }, warte_sekunden});
    const double wall = stopwatch.wallSeconds();
    const double cpu = stopwatch.cpuSeconds();

    // Clean: every write of the plan reached the module, with nothing but the three boxes.
    const QByteArray image = sim.image();
    QList<int> missing;
    for (const WriteStep& step : writes) {
        const int position = layouts::positionOf(layouts::Layout::Xt80, step.cv);
        if (position == 0 || position > image.size() || quint8(image.at(position - 1)) != step.value)
            missing << step.cv;
    }
    if (!saved || program.ui.shown != 3 || plan.changed != 8 + 32 || !missing.isEmpty())
        return benchFailed(
            "evaluation_save",
            QStringLiteral("the save did not run cleanly (%1 messages, %2 CVs not in the module)")
                .arg(program.ui.shown)
                .arg(missing.size()));
    const double lineTime = writes.size() * writeLineSeconds(baud);
    std::printf("%d writes, pauses %.2f s, line time %.4f s\n", int(writes.size()), pauses, lineTime);
    const double limit = pauses + lineTime;
    printTiming(wall, cpu, limit, " (target <= 1.1)", "", "limit");
    return 0;
}
