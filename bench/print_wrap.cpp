#include "bench/bench_timing.h"
#include "dialogs/receiver/help_text.h"
#include "platform/printer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

// Prints one help-file line of 50,000 and of 200,000 characters to a PDF file as the receiver's
// help viewers do: the line cut into pieces of the page's width, then each piece printed. Prints
// the wall and CPU time of each; the time should grow in proportion to the length.

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    for (const int length : {50000, 200000}) {
        const QString line =
            QStringLiteral("Servo 1 stellt die Weiche ").repeated(length / 26 + 1).left(length);
        Printer printer(dir.filePath(QStringLiteral("help.pdf")));
        const QFontMetrics metrics(QFont(), &printer.device());
        const int width = printer.device().width();
        const Stopwatch stopwatch;
        const QStringList pieces = wrapLine(
            line, width, [&metrics](const QString& piece) { return metrics.horizontalAdvance(piece); });
        bool ok = true;
        for (const QString& piece : pieces)
            ok = printer.printLine(piece) && ok;
        ok = printer.endDoc() && ok;
        std::printf("%d characters, %lld printed lines: wall %.3f s, cpu %.3f s%s\n", length,
                    static_cast<long long>(pieces.size()), stopwatch.wallSeconds(), stopwatch.cpuSeconds(),
                    ok ? "" : " (printing failed)");
    }
    return 0;
}
