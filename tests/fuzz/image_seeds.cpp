// Writes seeds for the image decoders' fuzz target into the folder given: images of every family
// code from the tests' image builder, plain and patterned, with the version bytes that choose
// each decoder. Each seed is the family selector, the answer selector and the reply.
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/image_builder.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
int written = 0;

void write(const QString& folder, int selector, int answers, const ImageBuilder& image)
{
    QByteArray seed;
    seed.append(char(selector));
    seed.append(char(answers));
    seed.append(image.reply());
    QFile file(QDir(folder).filePath(QStringLiteral("image-%1").arg(++written, 3, 10, QLatin1Char('0'))));
    if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int selector = 0; selector < 12; ++selector) {
        const int typ = familyCode(std::uint8_t(selector));
        write(folder, selector, 0, ImageBuilder(typ));
        write(folder, selector, 1, ImageBuilder(typ).fillPattern().kennung("A", "B", "C", "D"));
        if (typ == 7 || typ == 8) {
            for (int firmware = 0; firmware <= 8; ++firmware) {
                for (int sublevel : {3, 4}) {
                    ImageBuilder image(typ);
                    image.fillPattern().sublevel(sublevel).firmware(firmware).batteryReadings();
                    write(folder, selector, firmware, image);
                    write(folder, selector, 0x80 | firmware, image.byte(62, 32).byte80(1));
                }
            }
        }
        if (typ == 80 || typ == 81) {
            for (int firmware = 0; firmware <= 3; ++firmware)
                write(folder, selector, 0, ImageBuilder(typ).fillPattern().byte(478, 43).byte(479, firmware));
        }
    }
    return 0;
}
