#pragma once

#include "app/context.h"
#include "main/program_services.h"
#include "platform/settings_store.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QTemporaryDir>
#include <optional>

// What the program holds on the simulated module, as main() builds it: the simulator, the port
// variable that names it once it runs, settings in a folder of their own, the scripted Ui, the
// program state and its services.
struct SimulatedProgram
{
    explicit SimulatedProgram(const QByteArray& family = "27") : sim(family) {}

    DecoderSim sim;
    std::optional<ScopedEnv> port;
    QTemporaryDir folder;
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    ProgramServices services{ctx};
};
