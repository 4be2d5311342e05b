#include "tools/decoder-sim/module_protocol.h"

#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <algorithm>

namespace {

const char ack = 6;
const char refusal = 21;

const QByteArray commands[] = {"%", "ER", "RR", "EWS", "EWM", "EWX", "EWB"};

bool isCommandStart(const QByteArray& text)
{
    for (const QByteArray& command : commands) {
        if (command.startsWith(text))
            return true;
    }
    return false;
}

// The data frame that follows an acknowledged command: CV or servo frames of three bytes, the
// maintenance header of eleven (address, six characters, entry code) and a log entry of nine.
qsizetype frameLengthOf(const QByteArray& command)
{
    if (command == "EWS" || command == "EWM")
        return 3;
    if (command == "EWX")
        return 11;
    if (command == "EWB")
        return 9;
    return 0;
}

} // namespace

ModuleProtocol::ModuleProtocol(const QByteArray& family)
{
    setFamily(family);
}

void ModuleProtocol::setFamily(const QByteArray& family)
{
    family_ = family;
    layout_ = layouts::layoutOf(family);
    image_ = defaultImage(family);
    ram_ = defaultRam();
}

void ModuleProtocol::clearRecords()
{
    received_.clear();
    requests_.clear();
}

ModuleProtocol::Reply ModuleProtocol::take(char byte, Clock::time_point arrival)
{
    received_.append(byte);
    if (!frameCommand_.isEmpty() && arrival > frameDeadline_) {
        frameCommand_.clear();
        pending_.clear();
    }

    pending_.append(byte);
    if (!frameCommand_.isEmpty()) {
        if (pending_.size() < frameLength_)
            return {};
        const QByteArray frame = pending_;
        const QByteArray command = frameCommand_;
        pending_.clear();
        frameCommand_.clear();
        requests_.append(frame);
        return {answerFrame(command, frame), delayFor("frame"), lateBytes("frame")};
    }
    // Bytes that cannot start a request are line noise: drop them until what is left could.
    while (!pending_.isEmpty() && !isCommandStart(pending_))
        pending_.remove(0, 1);
    for (const QByteArray& command : commands) {
        if (pending_ == command) {
            pending_.clear();
            requests_.append(command);
            return {answerRequest(command, arrival), delayFor(command), lateBytes(command)};
        }
    }
    return {};
}

QByteArray ModuleProtocol::answerRequest(const QByteArray& request, Clock::time_point arrival)
{
    if (fault().hits(request) && fault().kind == SimFault::Kind::Silence)
        return {};
    if (fault().hits(request) && fault().kind == SimFault::Kind::Refusal)
        return QByteArray(1, refusal);

    QByteArray reply;
    if (request == "%") {
        reply = family_;
    } else if (request == "ER") {
        reply = image_ + checkByte(image_);
    } else if (request == "RR") {
        reply = ram_;
    } else {
        frameCommand_ = request;
        frameLength_ = frameLengthOf(request);
        frameDeadline_ = arrival + delayFor(request) + frameTimeout;
        reply = QByteArray(1, ack);
    }
    return withFault(reply, request);
}

QByteArray ModuleProtocol::answerFrame(const QByteArray& command, const QByteArray& frame)
{
    const bool hit = fault().hitsFrame(command, frame);
    if (hit && fault().kind == SimFault::Kind::Silence)
        return {};
    const QByteArray data = frame.left(frame.size() - 1);
    if ((hit && fault().kind == SimFault::Kind::Refusal) || checkByte(data) != frame.back())
        return QByteArray(1, refusal);
    applyFrame(command, frame);
    ++framesAcknowledged_;
    const QByteArray reply(1, ack);
    return hit ? withFault(reply, "frame") : reply;
}

void ModuleProtocol::applyFrame(const QByteArray& command, const QByteArray& frame)
{
    if (command == "EWS") {
        const int cv = quint8(frame[0]) + 1;
        const int position = cvMap_ ? cvMap_(cv) : layouts::positionOf(layout_, cv, image_);
        if (position >= 1 && position <= image_.size()) {
            keepSpeedStepComplement(position, quint8(frame[1]));
            image_[position - 1] = frame[1];
        }
    } else if (command == "EWX") {
        // The header frame names its EEPROM address; image position n holds address n - 1.
        const int address = quint8(frame[0]) * 256 + quint8(frame[1]);
        for (int i = 0; i < 8 && address + i < image_.size(); ++i)
            image_[address + i] = frame[2 + i];
    } else if (command == "EWB") {
        // The decoder puts a log entry (date and code) into the first empty slot of its log: 17
        // slots of eight bytes from address 0x0230, empty while their first byte is 255. A full
        // log takes no more.
        for (int slot = 0x0230; slot + 8 <= std::min<qsizetype>(image_.size(), 0x0230 + 17 * 8); slot += 8) {
            if (quint8(image_[slot]) == 255) {
                for (int i = 0; i < 8; ++i)
                    image_[slot + i] = frame[i];
                break;
            }
        }
    }
    // A servo position moves the servo: it is not in the image.
}

void ModuleProtocol::keepSpeedStepComplement(int position, int value)
{
    // Speed step k of a vehicle decoder sits on odd byte 57 - 2k; a decoder of the newer layout
    // keeps the complement of each step to 184 in the byte after it. A value above 184 has none:
    // the byte after it stays.
    const bool vehicle = layout_ == layouts::Layout::Base512 || layout_ == layouts::Layout::Trailer ||
                         layout_ == layouts::Layout::OneKilobyte;
    if (!vehicle || position % 2 == 0 || position > 55 || value > 184)
        return;
    if (quint8(image_[position - 1]) + quint8(image_[position]) == 184)
        image_[position] = char(184 - value);
}

const SimFault& ModuleProtocol::fault() const
{
    static const SimFault none;
    return framesAcknowledged_ >= fault_.afterFrames ? fault_ : none;
}

std::chrono::milliseconds ModuleProtocol::delayFor(const QByteArray& request) const
{
    return delayedStep_.isEmpty() || delayedStep_ == request ? replyDelay_ : std::chrono::milliseconds(0);
}

QByteArray ModuleProtocol::lateBytes(const QByteArray& request) const
{
    return fault().hits(request) && fault().kind == SimFault::Kind::LateByte ? QByteArray(1, '\0')
                                                                             : QByteArray();
}

QByteArray ModuleProtocol::withFault(QByteArray reply, const QByteArray& request) const
{
    if (!fault().hits(request))
        return reply;
    switch (fault().kind) {
    case SimFault::Kind::WrongCheckByte:
        if (request == "ER")
            reply.back() = char(reply.back() + 1);
        break;
    case SimFault::Kind::Truncated:
        reply.chop(1);
        break;
    case SimFault::Kind::ExtraByte:
        reply.append('\0');
        break;
    case SimFault::Kind::OtherFamily:
        if (request == "%")
            reply = fault().otherFamily;
        break;
    case SimFault::Kind::ThreeCharacters:
        if (request == "%")
            reply.append('\r');
        break;
    default:
        break;
    }
    return reply;
}
