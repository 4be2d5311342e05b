/*
 * Writes and reads Intel HEX records of a memory image. intelHexLines cuts the bytes into 16-byte
 * data records, each with a two's-complement checksum, and appends the end record. readIntelHex
 * splits the content into lines and parses each through recordBytes. It checks the byte count,
 * checksum, type, address and overlap in that order, and stops at the first fault or at the end
 * record. The digit parsing in digitValue and hex_wert accepts either case throughout.
 */
#include "firmware/intel_hex.h"

#include <QList>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int kRecordBytes = 16;
constexpr int kData = 0;
constexpr int kEnd = 1;

// Returns -1 for any character that is no hexadecimal digit, so callers can both stop at it and
// reject it.
int digitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    const QChar upper = c.toUpper();
    if (upper >= QLatin1Char('A') && upper <= QLatin1Char('F'))
        return upper.unicode() - 'A' + 10;
    return -1;
}

QString hexDigits(int value, int width)
{
    // The value is padded with zeros to at least `width` digits: (10, 2) gives "0A", (0x360, 4)
    // gives "0360".
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

// The bytes of a record line after its ":", or none when the line is no record.
std::optional<QList<int>> recordBytes(const QByteArray& line)
{
    // The shortest record is ":" plus 10 digits, which is 11 characters. ":" followed by whole
    // digit pairs always has an odd length.
    if (!line.startsWith(':') || line.size() % 2 == 0 || line.size() < 11)
        return std::nullopt;
    QList<int> bytes;
    for (qsizetype i = 1; i < line.size(); i += 2) {
        const QString pair = QString::fromLatin1(line.mid(i, 2));
        if (digitValue(pair[0]) < 0 || digitValue(pair[1]) < 0)
            return std::nullopt;
        bytes.append(hex_wert(pair));
    }
    return bytes;
}

// The image keeps the bytes read before the fault; callers decide by ok() alone.
HexImage faultAt(HexImage image, HexFault fault, int line)
{
    image.fault = fault;
    image.line = line;
    return image;
}

} // namespace

int hex_wert(const QString& text)
{
    // Leading zeros may make a text of any length; only the value is bounded.
    qint64 value = 0;
    for (const QChar c : text) {
        const int digit = digitValue(c);
        if (digit < 0)
            break;
        // Clamping at each step keeps value at most INT_MAX, so value * 16 + digit cannot overflow
        // a qint64; "80000000" ends at 2147483647.
        value = std::min<qint64>(value * 16 + digit, std::numeric_limits<int>::max());
    }
    return int(value);
}

QStringList intelHexLines(const QByteArray& bytes, int firstAddress)
{
    QStringList lines;
    for (qsizetype offset = 0; offset < bytes.size(); offset += kRecordBytes) {
        const QByteArray data = bytes.mid(offset, kRecordBytes);
        const int address = firstAddress + int(offset);
        // For sixteen bytes 0 to 15 at address 0, the sum is 16 + 0 + 0 + 0 + 120 = 0x88, and the
        // checksum is 0x100 - 0x88 = 0x78.
        int sum = int(data.size()) + (address >> 8) + (address & 0xFF) + kData;
        QString line =
            QLatin1Char(':') + hexDigits(int(data.size()), 2) + hexDigits(address, 4) + hexDigits(kData, 2);
        for (const char byte : data) {
            sum += quint8(byte);
            line += hexDigits(quint8(byte), 2);
        }
        // The final & 0xFF turns 0x100 into 00 when the sum's low byte is 0.
        lines << line + hexDigits((0x100 - (sum & 0xFF)) & 0xFF, 2);
    }
    lines << QStringLiteral(":00000001FF");
    return lines;
}

HexImage readIntelHex(const QByteArray& content, int firstAddress, int size)
{
    HexImage image;
    // Bytes that no record gives stay 0xFF and their bits stay clear.
    image.bytes = QByteArray(size, char(0xFF));
    image.given = QBitArray(size);
    // The content is split on LF only; a CR before it is removed with the trailing blanks.
    const QList<QByteArray> lines = content.split('\n');
    int number = 0;
    for (const QByteArray& raw : lines) {
        ++number;
        QByteArray line = raw;
        // Only trailing whitespace is trimmed, so a leading blank still fails as a syntax fault.
        while (!line.isEmpty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const std::optional<QList<int>> bytes = recordBytes(line);
        if (!bytes)
            return faultAt(image, HexFault::Syntax, number);
        const QList<int>& record = *bytes;
        const int count = record[0];
        // A record holds the count, two address bytes, the type, count data bytes and the
        // checksum, so count + 5 bytes in all.
        if (int(record.size()) != count + 5)
            return faultAt(image, HexFault::ByteCount, number);
        int sum = 0;
        for (const int byte : record)
            sum += byte;
        // The checksum byte is included in the sum, so a correct record sums to a low byte of 0.
        if ((sum & 0xFF) != 0)
            return faultAt(image, HexFault::Checksum, number);
        const int type = record[3];
        // Returning here leaves every line after the end record unread, whatever it holds.
        if (type == kEnd) {
            if (count != 0)
                return faultAt(image, HexFault::ByteCount, number);
            return image;
        }
        if (type != kData)
            return faultAt(image, HexFault::RecordType, number);
        // The address is taken relative to firstAddress: with 0x0360, a record at 0x0360 fills
        // from index 0, and one below it gives a negative address.
        const int address = record[1] * 256 + record[2] - firstAddress;
        if (address < 0 || address + count > size)
            return faultAt(image, HexFault::Address, number);
        for (int i = 0; i < count; ++i) {
            // Bytes of the record before the repeated one are already set when the fault is
            // returned.
            if (image.given.testBit(address + i))
                return faultAt(image, HexFault::Overlap, number);
            image.given.setBit(address + i);
            image.bytes[address + i] = char(record[4 + i]);
        }
    }
    // A file that ends in a line end has an empty last piece, which is no line.
    const int lastLine = content.isEmpty() ? 0 : content.endsWith('\n') ? number - 1 : number;
    return faultAt(image, HexFault::NoEndRecord, lastLine + 1);
}
