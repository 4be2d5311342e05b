#include "app/context.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "readout/lese_alle_cv.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>

// Reads all CVs of a simulated MV07 (1 KB image) at 4800 baud, as the Start button does: the
// transfer, the family decoder, the description files and the editor. Prints how close the time
// comes to what the line allows, and how little CPU the waits cost.

namespace {

// Answers every box with OK and counts them; a read that shows one did not run cleanly.
class SilentUi : public Ui
{
  public:
    int shown = 0;
    int messageBox(const MessageBoxRequest&) override
    {
        ++shown;
        return Answer::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool printDialog(Printer&) override { return false; }
    int showModal(QDialog&) override { return 0; }
    void setWaitCursor(bool) override {}
};

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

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
    ctx.com_geraet = sim.devicePath();

    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    lese_alle_cv(ctx);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = processCpuSeconds() - cpuStart;

    if (ctx.kennung_vorher != QLatin1String("27") || ui.shown > 0) {
        std::fprintf(stderr, "read_all: the read did not complete (%d messages)\n", ui.shown);
        return 1;
    }
    // "%", its two-byte reply, "ER" and the 1025 bytes of the image, 10 bits each.
    const double limit = (1 + 2 + 2 + 1025) * 10.0 / baud;
    std::printf("wall %.4f s, line-rate limit %.4f s, wall/limit %.4f (target <= 1.1)\n", wall, limit,
                wall / limit);
    std::printf("cpu %.4f s, cpu/wall %.4f\n", cpu, cpu / wall);
    return 0;
}
