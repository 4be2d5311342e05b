/*
 * Turns the maintenance area of a 1 KB decoder image into the lines the maintenance view lists,
 * and builds their printout. wartungsListe reads the header, then slot after slot at fixed image
 * positions, until a slot whose first byte is 255.
 */
#include "firmware/maintenance_log.h"

#include "platform/text_file.h"

namespace {

constexpr int kHeader = 553; // image positions, counted from 1
constexpr int kLog = 561;
constexpr int kSlots = 17;
constexpr int kSlotBytes = 8;
constexpr quint8 kEmpty = 255;

// The characters at image positions `from` on.
QString characters(const QByteArray& image, int from, int count)
{
    // Positions count from 1, so image position 553 is byte index 552.
    return fromCp1252(image.mid(from - 1, count));
}

} // namespace

MaintenanceListing wartungsListe(const QByteArray& image)
{
    MaintenanceListing listing;
    // The last slot ends at position 560 + 17 * 8 = 696; a shorter image gives no lines and
    // logEmpty false.
    if (image.size() < kLog - 1 + kSlots * kSlotBytes)
        return listing;
    if (quint8(image[kHeader - 1]) < kEmpty)
        listing.lines << characters(image, kHeader, 6) + QStringLiteral("       >> ") +
                             characters(image, kHeader + 6, 2);
    listing.logEmpty = quint8(image[kLog - 1]) == kEmpty;
    for (int k = 0; k < kSlots; ++k) {
        const int p = kLog + kSlotBytes * k;
        if (quint8(image[p - 1]) == kEmpty)
            break;
        listing.lines << characters(image, p, 2) + QLatin1Char('.') + characters(image, p + 2, 2) +
                             QStringLiteral(".20") + characters(image, p + 4, 2) + QStringLiteral(" >> ") +
                             characters(image, p + 6, 2);
    }
    return listing;
}

QStringList wartungsDruck(const QString& heading, const QString& caption, const QStringList& lines)
{
    return QStringList{heading, {}, {}, {}, caption, {}} + lines;
}
