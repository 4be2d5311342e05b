/*
 * Tests the HEX helpers: hex_wert on both cases and overflow, intelHexLines against fixed lines, a
 * round trip of random images through writer and reader, and readIntelHex on faults, tolerated
 * whitespace and random damage. Files are assembled by fileOf with CR LF line ends and a final
 * line end. The random tests use fixed seeds, so any failure repeats on the next run.
 */
#include "firmware/intel_hex.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// char(i) wraps above 255, so byte i holds i mod 256 and a 512-byte image repeats 00 to FF twice.
QByteArray rising(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i);
    return bytes;
}

QByteArray randomBytes(std::mt19937& random, int size)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random() & 0xFF);
    return bytes;
}

QByteArray fileOf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

TEST(HexValue, ReadsHexadecimalDigitsOfEitherCaseUpToTheFirstOtherCharacter)
{
    // "7z" stops at the "z", "zz" and "" give 0, and the last three large cases show the clamp to
    // the largest int, while leading zeros alone do not clamp.
    const std::pair<const char*, int> cases[] = {
        {"A5", 165},
        {"0f", 15},
        {"FF", 255},
        {"00", 0},
        {"7z", 7},
        {"zz", 0},
        {"", 0},
        {"1234", 0x1234},
        {"7FFFFFFF", 2147483647},
        {"80000000", 2147483647},
        {"FFFFFFFFFFFFFFFFFFFF", 2147483647},
        {"00000000000000A5", 165},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(hex_wert(QString::fromLatin1(text)), value) << text;
}

TEST(HexWriter, GoldenExportsOf512And1024Bytes)
{
    // 512 bytes give 32 full records plus the end record; 1024 bytes give 64 plus one.
    const QStringList small = intelHexLines(rising(512));
    ASSERT_EQ(small.size(), 33);
    EXPECT_EQ(small[0], QStringLiteral(":10000000000102030405060708090A0B0C0D0E0F78"));
    EXPECT_EQ(small[1], QStringLiteral(":10001000101112131415161718191A1B1C1D1E1F68"));
    // Record 31 starts at 31 * 16 = 0x01F0 and holds F0 to FF.
    EXPECT_EQ(small[31], QStringLiteral(":1001F000F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF87"));
    EXPECT_EQ(small[32], QStringLiteral(":00000001FF"));

    const QStringList large = intelHexLines(rising(1024));
    ASSERT_EQ(large.size(), 65);
    EXPECT_EQ(large[63], QStringLiteral(":1003F000F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF85"));
    EXPECT_EQ(large[64], QStringLiteral(":00000001FF"));

    // The example record of the format: bytes 00 to 0F at address 0010.
    QByteArray example(32, '\0');
    for (int i = 0; i < 16; ++i)
        example[16 + i] = char(i);
    EXPECT_EQ(intelHexLines(example).value(1), QStringLiteral(":10001000000102030405060708090A0B0C0D0E0F68"));
    // Sixteen bytes FF at 0000 sum to a low byte of 0: checksum 00.
    EXPECT_EQ(intelHexLines(QByteArray(16, char(0xFF))).value(0),
              QStringLiteral(":10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00"));
}

TEST(HexWriter, RamLayoutStartsAt0360AndEndsWithAShortRecord)
{
    // 504 bytes are 31 full records (496 bytes) and one 8-byte record at 0x0360 + 496 = 0x0550,
    // then the end record: 33 lines.
    const QStringList lines = intelHexLines(rising(504), 0x0360);
    ASSERT_EQ(lines.size(), 33);
    EXPECT_EQ(lines.value(0), QStringLiteral(":10036000000102030405060708090A0B0C0D0E0F15"));
    EXPECT_EQ(lines.value(31), QStringLiteral(":08055000F0F1F2F3F4F5F6F707"));
}

TEST(HexRoundTrip, RandomImagesAndTheRamLayoutComeBackByAddress)
{
    std::mt19937 random(20240531);
    const struct
    {
        int size, first;
    } layouts[] = {{512, 0}, {1024, 0}, {504, 0x0360}, {17, 0x0100}};
    for (const auto& layout : layouts) {
        for (int round = 0; round < 20; ++round) {
            const QByteArray bytes = randomBytes(random, layout.size);
            const HexImage image =
                readIntelHex(fileOf(intelHexLines(bytes, layout.first)), layout.first, layout.size);
            ASSERT_TRUE(image.ok()) << int(image.fault) << " in line " << image.line;
            EXPECT_EQ(image.bytes, bytes);
            // Every byte must come back as given, not just match a default of 0xFF.
            EXPECT_EQ(image.given.count(true), layout.size);
        }
    }
}

TEST(HexReader, RecordsLandByAddressAndGapsStayUngiven)
{
    // The records come out of address order: two bytes at 0004 fill indexes 4 and 5, one byte at
    // 0000 fills index 0, and the rest stay 0xFF.
    const QByteArray file = ":02000400AABB95\n"
                            ":0100000011EE\n"
                            ":00000001FF\n";
    const HexImage image = readIntelHex(file, 0, 8);
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.bytes, QByteArray::fromHex("11ffffffaabbffff"));
    EXPECT_TRUE(image.given.testBit(0));
    EXPECT_FALSE(image.given.testBit(1));
    EXPECT_TRUE(image.given.testBit(5));
}

TEST(HexReader, FirstFaultIsNamedWithItsLine)
{
    const QByteArray good = ":0100000011EE";
    const struct
    {
        const char* what;
        QByteArray file;
        HexFault fault;
        int line;
    } cases[] = {
        {"no colon", good + "\n0100000011EE\n:00000001FF\n", HexFault::Syntax, 2},
        {"leading blank", " " + good + "\n:00000001FF\n", HexFault::Syntax, 1},
        {"odd digits", good + "\n:0100000011E\n:00000001FF\n", HexFault::Syntax, 2},
        {"not a digit", good + "\n:01000000G1EE\n:00000001FF\n", HexFault::Syntax, 2},
        {"too short", ":00000001\n", HexFault::Syntax, 1},
        {"count larger than the data", ":0200000011ED\n:00000001FF\n", HexFault::ByteCount, 1},
        {"count smaller than the data", ":01000000112233\n:00000001FF\n", HexFault::ByteCount, 1},
        {"end record with data", good + "\n:01000001AA54\n", HexFault::ByteCount, 2},
        {"checksum", good + "\n:0100010022DE\n:00000001FF\n", HexFault::Checksum, 2},
        {"extended address", ":020000040000FA\n:00000001FF\n", HexFault::RecordType, 1},
        {"start address", ":0400000300000000F9\n:00000001FF\n", HexFault::RecordType, 1},
        {"beyond the image", ":01000800AA4D\n:00000001FF\n", HexFault::Address, 1},
        {"running over the end", ":02000700AABB92\n:00000001FF\n", HexFault::Address, 1},
        {"a byte twice", good + "\r\n" + good + "\r\n:00000001FF\r\n", HexFault::Overlap, 2},
        {"no end record", good + "\r\n" + ":0100010022DC\r\n", HexFault::NoEndRecord, 3},
        {"empty file", "", HexFault::NoEndRecord, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HexImage image = readIntelHex(c.file, 0, 8);
        EXPECT_EQ(image.fault, c.fault);
        EXPECT_EQ(image.line, c.line);
    }
}

TEST(HexReader, TrailingBlanksEmptyLinesAndLinesAfterTheEndAreNoFault)
{
    // Trailing blanks and the empty line are skipped, and the text after the end record is never
    // read.
    const QByteArray file = ":0100000011EE  \r\n\r\n:00000001FF\r\nwhatever follows\n";
    const HexImage image = readIntelHex(file, 0, 1);
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.bytes, QByteArray("\x11"));
}

// Random damage to a golden file never crashes the reader, and a fault is named in a line that
// exists; a changed digit anywhere is always caught.
TEST(HexReader, DamagedFilesAreRefusedWithoutCrashing)
{
    const QByteArray golden = fileOf(intelHexLines(rising(512)));
    ASSERT_FALSE(golden.isEmpty());
    std::mt19937 random(7);
    const QByteArray alphabet = "0123456789ABCDEFabcdef:\r\n xG";
    for (int round = 0; round < 3000; ++round) {
        QByteArray file = golden;
        // Each round makes 1 to 4 edits at random spots: one character replaced, 1 to 8 removed,
        // or one inserted from the alphabet.
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = qsizetype(random() % quint32(file.size()));
            const char character = alphabet[qsizetype(random() % quint32(alphabet.size()))];
            switch (random() % 3) {
            case 0:
                file[at] = character;
                break;
            case 1:
                file.remove(at, 1 + qsizetype(random() % 8));
                break;
            default:
                file.insert(at, character);
                break;
            }
        }
        const HexImage image = readIntelHex(file, 0, 512);
        if (!image.ok()) {
            EXPECT_GE(image.line, 1);
            // A missing end record names the line after the last, and a file without a final LF
            // has count('\n') + 1 lines, hence the bound of + 2.
            EXPECT_LE(image.line, file.count('\n') + 2);
        }
    }

    // Each hexadecimal digit in turn is raised by one modulo 16, which always changes a record's
    // sum or its structure, so the reader must refuse the file.
    for (qsizetype at = 0; at < golden.size(); ++at) {
        // The digit is read before the separators are skipped; for ":", CR and LF the value is
        // computed but never used.
        const int digit = hex_wert(QString(QLatin1Char(golden[at])));
        if (golden[at] == ':' || golden[at] == '\r' || golden[at] == '\n')
            continue;
        QByteArray file = golden;
        file[at] = QByteArray::number((digit + 1) % 16, 16).toUpper()[0];
        EXPECT_FALSE(readIntelHex(file, 0, 512).ok()) << "digit " << at;
    }
}

} // namespace
