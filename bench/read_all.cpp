#include "app/context.h"
#include "app/main_controls.h"
#include "bench/bench_setup.h"
#include "bench/bench_timing.h"
#include "readout/lese_alle_cv.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QCoreApplication>

// Reads all CVs of a simulated MV07 (1 KB image) at 4800 baud, as the Start button does: the
// transfer, the family decoder, the description files and the editor. Prints how close the time
// comes to what the line allows, and how little CPU the waits cost.

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int baud = 4800;
    DecoderSim sim("27");
    if (!startSimulator(sim, baud, "read_all"))
        return 1;
    BenchProgram program(sim.devicePath());
    Context& ctx = program.ctx;

    const Stopwatch stopwatch;
    NoMainControls haupt;
    const bool complete = lese_alle_cv(ctx, haupt);
    const double wall = stopwatch.wallSeconds();
    const double cpu = stopwatch.cpuSeconds();

    if (!complete || ctx.link.kennung_vorher != QLatin1String("27") || program.ui.shown > 0)
        return benchFailed("read_all",
                           QStringLiteral("the read did not complete (%1 messages)").arg(program.ui.shown));
    printTiming(wall, cpu, imageReadLineSeconds(baud), " (target <= 1.1)", "");
    return 0;
}
