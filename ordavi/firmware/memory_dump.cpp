/*
 * Formats bytes as a hexadecimal dump and takes the image a view shows from the copy of the last
 * read, cut to 512 or 1024 bytes.
 */
#include "firmware/memory_dump.h"

#include "app/context.h"

namespace {

constexpr int kBytesPerLine = 8;
// Between the 513 characters of a 512-byte image with its check byte and the 1025 of a 1 KB one.
constexpr int kLargeImageBound = 600;

QString hex(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QStringList dumpLines(const QByteArray& bytes, int firstAddress)
{
    QStringList lines;
    for (qsizetype offset = 0; offset < bytes.size(); offset += kBytesPerLine) {
        // For firstAddress 0x0360 and offset 8 the line begins "0368"; the last line may hold
        // fewer than eight bytes.
        QString line = hex(firstAddress + int(offset), 4) + QStringLiteral("  ");
        for (const char byte : bytes.mid(offset, kBytesPerLine))
            line += hex(quint8(byte), 2) + QLatin1Char(' ');
        lines << line;
    }
    return lines;
}

QByteArray heldImage(const Context& ctx)
{
    const QByteArray& copy = ctx.decoder.bild_kopie;
    // A copy of 700 bytes counts as large but is shorter than 1024, so it gives an empty image,
    // not 512 bytes.
    const int size = copy.size() > kLargeImageBound ? 1024 : 512;
    return copy.size() >= size ? copy.left(size) : QByteArray();
}

QByteArray heldLargeImage(const Context& ctx)
{
    const QByteArray image = heldImage(ctx);
    return image.size() == 1024 ? image : QByteArray();
}
