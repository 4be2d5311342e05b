#include "bench/bench_setup.h"
#include "bench/bench_timing.h"
#include "platform/event_wait.h"
#include "platform/serial_port.h"
#include "platform/window_timer.h"
#include "tools/decoder-sim/decoder_sim.h"
#include "tools/decoder-sim/family_image.h"

#include <QCoreApplication>
#include <cstdio>

// Reads the 1 KB image of an MV07 from the simulated module at 4800 baud as reading all CVs does
// ("%", then "ER" and its 1025 bytes), waiting in the event loop on the port and the reply timer.
// Prints how close the time comes to what the line allows, and how little CPU the wait costs.

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int baud = 4800;
    DecoderSim sim("27");
    if (!startSimulator(sim, baud, "read_image"))
        return 1;

    SerialPort port;
    port.setDevice(sim.devicePath());
    port.setSettings(QStringLiteral("4800,n,8,1"));
    SystemError portError;
    if (!port.open(&portError))
        return benchFailed("read_image", portError.words);
    WindowTimer replyTimer(5000);
    bool timedOut = false;
    QObject::connect(&replyTimer, &WindowTimer::tick, [&] {
        timedOut = true;
        replyTimer.setEnabled(false);
    });
    const auto exchange = [&](const QByteArray& request, qsizetype awaited, bool exactly) {
        timedOut = false;
        replyTimer.setEnabled(true);
        port.write(request);
        EventWait([&] {
            const qsizetype waiting = port.bytesWaiting();
            return timedOut || (exactly ? waiting == awaited : waiting >= awaited);
        })
            .wakeOn(&port, &SerialPort::dataArrived)
            .wakeOn(&replyTimer, &WindowTimer::tick)
            .run();
        replyTimer.setEnabled(false);
        return port.readAll();
    };

    const Stopwatch stopwatch;
    port.readAll();
    const QByteArray family = exchange("%", 2, false);
    replyTimer.setInterval(10000);
    const QByteArray image = exchange("ER", 1025, true);
    const double wall = stopwatch.wallSeconds();
    const double cpu = stopwatch.cpuSeconds();

    if (family != "27" || timedOut || image.size() != 1025 || image.back() != checkByte(image.left(1024)))
        return benchFailed("read_image", QStringLiteral("the exchange failed (family \"%1\", %2 image bytes)")
                                             .arg(QString::fromLatin1(family))
                                             .arg(image.size()));

    printTiming(wall, cpu, imageReadLineSeconds(baud), " (target <= 1.05)", " (target <= 0.05)");
    return 0;
}
