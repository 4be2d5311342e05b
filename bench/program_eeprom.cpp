#include "app/context.h"
#include "bench/bench_setup.h"
#include "bench/bench_timing.h"
#include "firmware/stk500_session.h"
#include "platform/serial_port.h"
#include "platform/window_timer.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QCoreApplication>
#include <cstdio>

// Programs the 256 EEPROM bytes of a reset image through the simulated STK500v2 adapter at
// 115200 baud, as the Upgrade window does, and times the 64 data frames alone: each waits for its
// whole eight-byte answer. Prints how close the time comes to what the line allows, and how little
// CPU the waits cost.

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int baud = 115200;
    DecoderSim adapter{DecoderSim::Programmer{}};
    if (!startSimulator(adapter, baud, "program_eeprom"))
        return 1;

    BenchProgram program(adapter.devicePath());
    Context& ctx = program.ctx;
    SerialPort port;
    WindowTimer timer(5000);
    Stk500Session session(ctx, port, timer, adapter.devicePath());
    QByteArray bytes(256, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);

    if (!session.begin().ok())
        return benchFailed("program_eeprom", QStringLiteral("the session did not start"));
    const Stopwatch stopwatch;
    const ProgrammingResult result = session.programData(bytes);
    const double wall = stopwatch.wallSeconds();
    const double cpu = stopwatch.cpuSeconds();
    // Clean: every frame taken, the adapter holding the bytes, programming mode left, and no box.
    const bool left = session.end();
    if (!result.ok() || adapter.adapterEeprom().left(256) != bytes)
        return benchFailed("program_eeprom", QStringLiteral("the data frames did not all arrive"));
    if (!left || program.ui.shown > 0)
        return benchFailed(
            "program_eeprom",
            QStringLiteral("the session did not end cleanly (%1 messages)").arg(program.ui.shown));

    // 64 frames of 20 bytes out and 8 bytes back, 10 bits each.
    const double limit = 64 * (20 + 8) * 10.0 / baud;
    printTiming(wall, cpu, limit, " (target <= 1.1)", "");
    return 0;
}
