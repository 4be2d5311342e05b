/*
 * Reads the command-line options into one DecoderSim: family code, line rate, memory image, RAM
 * reply length, fault and programmer mode. Each value that fails its check ends the run through
 * fail, before anything is served. After that, main blocks the stop signals, starts the simulator,
 * prints its device path and waits in sigwait until one of those signals arrives, then stops the
 * simulator and returns 0.
 */
#include "tools/decoder-sim/decoder_sim.h"
#include "tools/decoder-sim/family_image.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// The only accepted values of --family; any other code ends the run before a simulator is made,
// even with --programmer.
const QByteArrayList familyCodes = {"04", "14", "15", "16", "24", "25", "26", "27", "28", "80", "81", "A7"};

// Prints the message to standard error and returns 2, so each caller hands that value back as the
// exit status of main.
int fail(const QString& message)
{
    std::fprintf(stderr, "decoder-sim: %s\n", qPrintable(message));
    return 2;
}

} // namespace

// Serves one simulated interface module on a pseudo-terminal until it is interrupted or killed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Answers like the interface module with a decoder of the given family on a pseudo-terminal, "
        "and prints the device path to open."));
    parser.addHelpOption();
    const QCommandLineOption family(QStringLiteral("family"), QStringLiteral("Family code (default 27)."),
                                    QStringLiteral("code"), QStringLiteral("27"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  QStringLiteral("Line rate: a baud rate such as 4800, or fast (default)."),
                                  QStringLiteral("rate"), QStringLiteral("fast"));
    const QCommandLineOption image(QStringLiteral("image"),
                                   QStringLiteral("Memory image to serve (512 or 1024 bytes by family)."),
                                   QStringLiteral("file"));
    const QCommandLineOption ramLength(QStringLiteral("ram-length"),
                                       QStringLiteral("Length of the RAM reply: 512 (default) or 225."),
                                       QStringLiteral("bytes"), QStringLiteral("512"));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Answer wrongly: silence, refusal, wrong-check-byte, truncated, extra-byte, "
                       "other-family[=code], three-characters or late-byte, optionally followed by :request "
                       "(%, ER, RR, EWS, EWM, EWX, EWB or frame)."),
        QStringLiteral("kind[:request]"));
    const QCommandLineOption programmer(
        QStringLiteral("programmer"),
        QStringLiteral("Answer as an STK500v2 programming adapter with an erased EEPROM instead of the "
                       "interface module (only --baud applies)."));
    parser.addOptions({family, baud, image, ramLength, fault, programmer});
    parser.process(app);

    const QByteArray code = parser.value(family).toLatin1();
    if (!familyCodes.contains(code))
        return fail(QStringLiteral("unknown family code %1").arg(parser.value(family)));
    // In programmer mode the checked family code is not passed on; the image check below still
    // measures against it.
    std::unique_ptr<DecoderSim> served = parser.isSet(programmer)
                                             ? std::make_unique<DecoderSim>(DecoderSim::Programmer{})
                                             : std::make_unique<DecoderSim>(code);
    DecoderSim& sim = *served;

    // "fast" leaves the simulator's own rate; anything else must read as a positive whole number,
    // so "0", "-4800" or "4800x" fail.
    if (parser.value(baud) != QLatin1String("fast")) {
        bool ok = false;
        const int rate = parser.value(baud).toInt(&ok);
        if (!ok || rate <= 0)
            return fail(QStringLiteral("the line rate is a baud rate or fast"));
        sim.setBaud(rate);
    }
    if (parser.isSet(image)) {
        QFile file(parser.value(image));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
        const QByteArray bytes = file.readAll();
        // The file must match the family's length exactly: 1024 bytes for "27" or "28", 512 for
        // "04".
        if (bytes.size() != imageLengthFor(code))
            return fail(QStringLiteral("%1 holds %2 bytes; a decoder of family %3 has %4")
                            .arg(file.fileName())
                            .arg(bytes.size())
                            .arg(parser.value(family))
                            .arg(imageLengthFor(code)));
        sim.setImage(bytes);
    }
    const QString ram = parser.value(ramLength);
    // Only the exact texts "512" and "225" pass, so toInt below cannot fail; setRam runs even
    // without the option, with the default 512 bytes.
    if (ram != QLatin1String("512") && ram != QLatin1String("225"))
        return fail(QStringLiteral("the RAM reply is 512 or 225 bytes long"));
    sim.setRam(defaultRam(ram.toInt()));
    if (parser.isSet(fault)) {
        const auto parsed = SimFault::parse(parser.value(fault));
        if (!parsed)
            return fail(QStringLiteral("unknown fault %1").arg(parser.value(fault)));
        sim.setFault(*parsed);
    }

    // The serving thread must not take the signals: block them here, before it starts, and wait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QString error;
    if (!sim.start(&error))
        return fail(error);
    // Flushing at once matters when standard output is a pipe, where it is fully buffered: a
    // caller waiting for the path would otherwise get nothing.
    std::printf("%s\n", qPrintable(sim.devicePath()));
    std::fflush(stdout);
    int signal = 0;
    // Returns when SIGINT, SIGTERM or SIGHUP arrives; which one it was is not used, and each ends
    // the run the same way.
    sigwait(&stopSignals, &signal);
    sim.stop();
    return 0;
}
