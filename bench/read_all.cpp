#include "app/context.h"
#include "app/main_controls.h"
#include "bench/bench_timing.h"
#include "platform/declining_ui.h"
#include "platform/settings_store.h"
#include "readout/lese_alle_cv.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

// Reads all CVs of a simulated MV07 (1 KB image) at 4800 baud, as the Start button does: the
// transfer, the family decoder, the description files and the editor. Prints how close the time
// comes to what the line allows, and how little CPU the waits cost.

namespace {

// Answers every box with OK and counts them; a read that shows one did not run cleanly.
class SilentUi : public DecliningUi
{
  public:
    int shown = 0;
    int messageBox(const MessageBoxRequest&) override
    {
        ++shown;
        return Answer::Ok;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int baud = 4800;
    DecoderSim sim("27");
    sim.setBaud(baud);
    QString error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "read_all: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir folder;
    SilentUi ui;
    SettingsStore settings(folder.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    ctx.link.com_geraet = sim.devicePath();

    const Stopwatch stopwatch;
    NoMainControls haupt;
    lese_alle_cv(ctx, haupt);
    const double wall = stopwatch.wallSeconds();
    const double cpu = stopwatch.cpuSeconds();

    if (ctx.link.kennung_vorher != QLatin1String("27") || ui.shown > 0) {
        std::fprintf(stderr, "read_all: the read did not complete (%d messages)\n", ui.shown);
        return 1;
    }
    printTiming(wall, cpu, baud, " (target <= 1.1)", "");
    return 0;
}
