#pragma once

#include "app/context.h"
#include "platform/declining_ui.h"
#include "platform/settings_store.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QTemporaryDir>
#include <cstdio>

// What the benchmarks against the simulated module share: the module started at a baud, and a
// program state of their own.

// Says under the benchmark's name why it could not run; the exit status.
inline int benchFailed(const char* bench, const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", bench, qPrintable(message));
    return 1;
}

// Starts the simulator at the baud; false once it has said why it could not.
inline bool startSimulator(DecoderSim& sim, int baud, const char* bench)
{
    sim.setBaud(baud);
    QString error;
    if (sim.start(&error))
        return true;
    benchFailed(bench, error);
    return false;
}

// Answers every box with OK and counts them: a run that shows more than it expects did not run
// cleanly.
class CountingUi : public DecliningUi
{
  public:
    int shown = 0;
    int messageBox(const MessageBoxRequest&) override
    {
        ++shown;
        return Answer::Ok;
    }
};

// The program state, with settings in a folder of its own and the port of the simulator.
struct BenchProgram
{
    explicit BenchProgram(const QString& device) { ctx.link.com_geraet = device; }

    QTemporaryDir folder;
    CountingUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
};
