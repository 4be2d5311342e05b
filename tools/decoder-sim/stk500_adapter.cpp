/*
 * Simulates the adapter side of STK500v2 framing. take collects bytes in pending_ and cuts out one
 * whole frame (start, sequence, two length bytes, token, body, XOR check), which it records and
 * answers. carryOut applies the body's command to the programming mode, the address and the
 * EEPROM, and answerFrame wraps the answer body in the same framing. Silence and BadStatus leave
 * the message undone; the other faults alter only the answer, after carryOut has run.
 */
#include "tools/decoder-sim/stk500_adapter.h"

namespace {

constexpr char kStart = 0x1B;
constexpr char kToken = 0x0E;
constexpr char kStatusOk = 0x00;
constexpr char kStatusFailed = char(0xC0);
constexpr char kStatusChecksum = char(0xC1);
constexpr char kStatusUnknown = char(0xC9);
constexpr char kAnswerChecksumError = char(0xB0);

constexpr char kSignOn = 0x01;
constexpr char kSetParameter = 0x02;
constexpr char kLoadAddress = 0x06;
constexpr char kEnterProgmode = 0x10;
constexpr char kLeaveProgmode = 0x11;
constexpr char kChipErase = 0x12;
constexpr char kProgramEeprom = 0x15;

// Bytes 10 on of a program-EEPROM message are its data.
constexpr int kEepromDataOffset = 10;

QByteArray bytesOf(std::initializer_list<char> bytes)
{
    return QByteArray(bytes.begin(), qsizetype(bytes.size()));
}

char xorOf(const QByteArray& bytes)
{
    char check = 0;
    for (const char byte : bytes)
        check ^= byte;
    return check;
}

} // namespace

Stk500Adapter::Stk500Adapter() : eeprom_(kEepromSize, char(0xFF)) {}

ModuleProtocol::Reply Stk500Adapter::take(char byte, ModuleProtocol::Clock::time_point)
{
    pending_.append(byte);
    // Resynchronise on the start byte and the token, as the adapter's firmware does.
    while (!pending_.isEmpty() && (pending_[0] != kStart || (pending_.size() >= 5 && pending_[4] != kToken)))
        pending_.remove(0, 1);
    if (pending_.size() < 5)
        return {};
    // The length is big-endian; a whole frame is five header bytes, the body and one check byte.
    // For example, 00 0E gives a 20-byte frame.
    const int bodyLength = quint8(pending_[2]) * 256 + quint8(pending_[3]);
    if (pending_.size() < 6 + bodyLength)
        return {};
    const QByteArray frame = pending_.left(6 + bodyLength);
    pending_.remove(0, frame.size());
    frames_.append(frame);

    const int sequence = quint8(frame[1]);
    // XOR over the whole frame, check byte included, is 0 only when the check byte fits. A spoilt
    // frame gets a checksum-error answer before any fault applies.
    if (xorOf(frame) != 0) {
        ModuleProtocol::Reply reply;
        reply.bytes = answerFrame(sequence, bytesOf({kAnswerChecksumError, kStatusChecksum}));
        return reply;
    }
    if (fault_.hits(sequence) && fault_.kind == AdapterFault::Kind::Silence)
        return {};
    const QByteArray body = frame.mid(5, bodyLength);
    QByteArray answerBody;
    // The command is echoed with the failed status, and carryOut is not called.
    if (fault_.hits(sequence) && fault_.kind == AdapterFault::Kind::BadStatus)
        answerBody = bytesOf({body[0], kStatusFailed});
    else
        answerBody = carryOut(body);

    ModuleProtocol::Reply reply;
    if (!fault_.hits(sequence)) {
        reply.bytes = answerFrame(sequence, answerBody);
        return reply;
    }
    switch (fault_.kind) {
    case AdapterFault::Kind::Short:
        answerBody.chop(1);
        break;
    case AdapterFault::Kind::Long:
        answerBody.append('\0');
        break;
    default:
        break;
    }
    reply.bytes =
        answerFrame(fault_.kind == AdapterFault::Kind::WrongSequence ? sequence + 1 : sequence, answerBody);
    // Flipping bits of the check byte makes the XOR of the answer nonzero.
    if (fault_.kind == AdapterFault::Kind::BadChecksum)
        reply.bytes.back() = char(reply.bytes.back() ^ 0x55);
    if (fault_.kind == AdapterFault::Kind::Split) {
        // The first piece holds the start byte, the sequence number and the high length byte.
        reply.splitAt = 3;
        reply.splitPause = std::chrono::milliseconds(40);
    }
    return reply;
}

QByteArray Stk500Adapter::carryOut(const QByteArray& body)
{
    const char command = body[0];
    switch (command) {
    case kSignOn:
        return bytesOf({kSignOn, kStatusOk, 8}) + "STK500_2";
    case kSetParameter:
    case kChipErase:
        return bytesOf({command, kStatusOk});
    case kEnterProgmode:
        programming_ = true;
        return bytesOf({command, kStatusOk});
    case kLeaveProgmode:
        programming_ = false;
        return bytesOf({command, kStatusOk});
    case kLoadAddress:
        if (body.size() < 5)
            return bytesOf({command, kStatusFailed});
        // The top bit of the first address byte is masked off.
        address_ =
            (quint8(body[1]) & 0x7F) << 24 | quint8(body[2]) << 16 | quint8(body[3]) << 8 | quint8(body[4]);
        return bytesOf({command, kStatusOk});
    case kProgramEeprom: {
        // -1 marks a body too short to hold the count; the data must reach offset 10 + count.
        const int count = body.size() >= 3 ? quint8(body[1]) * 256 + quint8(body[2]) : -1;
        if (!programming_ || count < 0 || body.size() < kEepromDataOffset + count)
            return bytesOf({command, kStatusFailed});
        // Bytes past kEepromSize are dropped, yet the status stays OK; address_ keeps advancing,
        // so the next message continues there.
        for (int i = 0; i < count && address_ < kEepromSize; ++i)
            eeprom_[address_++] = body[kEepromDataOffset + i];
        return bytesOf({command, kStatusOk});
    }
    default:
        return bytesOf({command, kStatusUnknown});
    }
}

QByteArray Stk500Adapter::answerFrame(int sequence, QByteArray body) const
{
    QByteArray frame;
    frame.append(kStart);
    frame.append(char(sequence));
    frame.append(char(body.size() >> 8));
    frame.append(char(body.size() & 0xFF));
    frame.append(kToken);
    frame.append(body);
    // The check byte is the XOR of every byte before it.
    frame.append(xorOf(frame));
    return frame;
}
