/*
 * Checks a programming file before anything is sent and maps its faults to message text numbers.
 * checkProgrammingFile tests the start of the first line, then reads the HEX into a 1 KB image,
 * then requires bytes 0 to 255; the first step that fails sets the fault and returns. The text
 * functions give 0 for no fault.
 */
#include "firmware/programming_file.h"

namespace {

// The start of the reset image every programming file begins with.
const QByteArray kFirstLineStart = QByteArrayLiteral(":10000000A804");
constexpr int kEepromBytes = 1024;

} // namespace

ProgrammingImage checkProgrammingFile(const QByteArray& content)
{
    ProgrammingImage result;
    if (!content.startsWith(kFirstLineStart)) {
        result.fault = ProgrammingFault::FirstLine;
        result.line = 1;
        return result;
    }
    const HexImage image = readIntelHex(content, 0, kEepromBytes);
    if (!image.ok()) {
        result.fault = ProgrammingFault::Hex;
        result.hexFault = image.fault;
        result.line = image.line;
        return result;
    }
    // Bytes above 255 may be absent, since the run does not send them; this fault keeps line at 0.
    for (int address = 0; address < kProgrammedBytes; ++address) {
        if (!image.given.testBit(address)) {
            result.fault = ProgrammingFault::MissingBytes;
            return result;
        }
    }
    result.bytes = image.bytes.left(kProgrammedBytes);
    return result;
}

int hexFaultText(HexFault fault)
{
    switch (fault) {
    case HexFault::Syntax:
        return 675;
    case HexFault::ByteCount:
        return 676;
    case HexFault::Checksum:
        return 677;
    case HexFault::RecordType:
        return 678;
    case HexFault::Address:
        return 679;
    case HexFault::Overlap:
        return 680;
    case HexFault::NoEndRecord:
        return 681;
    case HexFault::None:
        break;
    }
    return 0;
}

int programmingFaultText(const ProgrammingImage& image)
{
    switch (image.fault) {
    case ProgrammingFault::FirstLine:
        return 682;
    case ProgrammingFault::Hex:
        return hexFaultText(image.hexFault);
    case ProgrammingFault::MissingBytes:
        return 683;
    case ProgrammingFault::None:
        break;
    }
    return 0;
}
