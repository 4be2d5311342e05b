#include "tools/decoder-sim/family_image.h"

namespace {

void put(QByteArray& image, int position, int value)
{
    image[position - 1] = char(value);
}

bool isXtModule(const QByteArray& family)
{
    return family == "80" || family == "81";
}

// The newer decoders (MV07, MV08, the trailer decoder) carry the larger processor; byte 192 tells.
bool hasLargeProcessor(const QByteArray& family)
{
    return family == "27" || family == "28" || family == "A7";
}

} // namespace

int imageLengthFor(const QByteArray& family)
{
    return family == "27" || family == "28" ? 1024 : 512;
}

QByteArray defaultImage(const QByteArray& family)
{
    QByteArray image(imageLengthFor(family), '\0');
    if (isXtModule(family)) {
        put(image, 477, 0);
        put(image, 478, 42); // sub-version; 43 would select the newer description files
        put(image, 479, 1);  // firmware variant
        put(image, 480, 1);  // module version
        // Identity text 1: every receiver module's lists carry it, and only they.
        const QByteArray identity = "RI05-ZO ";
        for (int i = 0; i < identity.size(); ++i)
            put(image, 481 + i, identity.at(i));
        return image;
    }
    // Speed step k sits on byte 57 - 2k, rising from 1 to 163 at step 28 (byte 1), the factory
    // values; byte 2 marks the memory layout, here the one named 172 (9; 21 marks the 184 layout).
    for (int step = 1; step <= 28; ++step)
        put(image, 57 - 2 * step, 1 + 6 * (step - 1));
    put(image, 2, 9);
    put(image, 71, 3);  // the DCC address
    put(image, 72, 3);  // firmware generation
    put(image, 189, 0); // CV29: the short address of CV1 is in use
    put(image, 192, hasLargeProcessor(family) ? 1 : 0);
    put(image, 346, 100); // accessory address low and high byte
    put(image, 347, 0);
    put(image, 505, 1); // identity block present
    if (image.size() == 1024)
        put(image, 929, 1); // battery kind chosen, so nobody is asked
    return image;
}

QByteArray defaultRam(int length)
{
    QByteArray ram(length, '\0');
    if (length == 225) {
        // Step s of table t is byte 56t + 57 - 2s.
        for (int table = 0; table < 4; ++table)
            for (int step = 1; step <= 28; ++step)
                put(ram, 56 * table + 57 - 2 * step, step * 9 - table);
        return ram;
    }
    for (int i = 0; i < length; ++i)
        ram[i] = char(i * 7);
    return ram;
}

char checkByte(const QByteArray& bytes)
{
    unsigned sum = 0;
    for (const char byte : bytes)
        sum += quint8(byte);
    return char(sum % 256);
}
