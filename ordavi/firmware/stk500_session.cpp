#include "firmware/stk500_session.h"

#include "app/context.h"
#include "link/helpers.h"
#include "link/stk500.h"
#include "platform/event_wait.h"
#include "platform/serial_port.h"
#include "platform/window_timer.h"

namespace {

constexpr int kStart = 0x1B;
constexpr int kToken = 0x0E;
constexpr int kStatusOk = 0x00;
constexpr int kHeaderLength = 5;  // start, sequence, two length bytes, token
constexpr int kShortAnswer = 8;   // command and status
constexpr int kSignOnAnswer = 17; // command, status, name length and the eight characters of the name

constexpr int kSignOn = 0x01;
constexpr int kSetParameter = 0x02;
constexpr int kLoadAddress = 0x06;
constexpr int kEnterProgmode = 0x10;
constexpr int kLeaveProgmode = 0x11;
constexpr int kProgramEeprom = 0x15;

constexpr int kFirstDataSequence = 6;
constexpr int kBytesPerFrame = 4;

// Templates: one element per frame byte; the sequence number (element 1) and the checksum (the
// last) are filled in by the builder.
QList<int> frame(std::initializer_list<int> body)
{
    QList<int> vorlage{kStart, 0, int(body.size()) >> 8, int(body.size()) & 0xFF, kToken};
    vorlage.append(body);
    vorlage.append(0);
    return vorlage;
}

QList<int> setParameter(int parameter, int value)
{
    return frame({kSetParameter, parameter, value});
}

// Page mode with ready/busy polling, a 20 ms delay, the load, write and read EEPROM instructions,
// no poll values, then the four data bytes.
QList<int> programEeprom(const QByteArray& data)
{
    return frame({kProgramEeprom, 0x00, kBytesPerFrame, 0xC1, 0x14, 0xC1, 0xC2, 0xA0, 0x00, 0x00,
                  quint8(data[0]), quint8(data[1]), quint8(data[2]), quint8(data[3])});
}

bool frameComplete(const QByteArray& answer)
{
    if (!answer.isEmpty() && quint8(answer[0]) != kStart)
        return true; // no frame at all: nothing better will follow
    if (answer.size() < kHeaderLength)
        return false;
    const int body = quint8(answer[2]) * 256 + quint8(answer[3]);
    return answer.size() >= kHeaderLength + body + 1;
}

bool answerFits(const QByteArray& answer, int expectedLength, int sequence, int command)
{
    if (answer.size() != expectedLength || quint8(answer[0]) != kStart ||
        quint8(answer[1]) != quint8(sequence) || quint8(answer[4]) != kToken ||
        quint8(answer[2]) * 256 + quint8(answer[3]) != expectedLength - 6)
        return false;
    quint8 check = 0;
    for (const char byte : answer)
        check ^= quint8(byte);
    return check == 0 && quint8(answer[5]) == command && quint8(answer[6]) == kStatusOk;
}

} // namespace

Stk500Session::Stk500Session(Context& ctx, SerialPort& port, WindowTimer& timer, QString device)
    : ctx_(ctx), port_(port), timer_(timer), device_(std::move(device))
{
    connect(&timer_, &WindowTimer::tick, this, [this] {
        timedOut_ = true;
        timer_.setEnabled(false);
    });
}

ProgrammingResult Stk500Session::run(const QByteArray& bytes)
{
    ProgrammingResult result = begin();
    if (result.ok())
        result = programData(bytes);
    result.stillProgramming = !end();
    return result;
}

ProgrammingResult Stk500Session::begin()
{
    port_.setDevice(device_);
    port_.setSettings(QStringLiteral("115200,n,8,1"));
    if (ProgrammingResult opened = openPort(); !opened.ok())
        return opened;
    warte_sekunden(openPauseSeconds);
    if (ProgrammingResult signedOn = signOn(); !signedOn.ok())
        return signedOn;
    // Programming clock (prescaler 1, compare match 0, SCK duration 2) and a target voltage of 4.2 V.
    const QList<int> parameters[] = {setParameter(0x96, 1), setParameter(0x97, 0), setParameter(0x98, 2),
                                     setParameter(0x94, 0x2A)};
    int sequence = 2;
    for (const QList<int>& parameter : parameters) {
        telegramm_9(ctx_, parameter, sequence);
        if (ProgrammingResult set = answered(sequence++); !set.ok())
            return set;
    }
    // The adapter takes the new settings when the port is opened again.
    port_.close();
    warte_sekunden(reopenPauseSeconds);
    if (ProgrammingResult opened = openPort(); !opened.ok()) {
        // It answered a moment ago: it went away in between.
        opened.outcome = ProgrammingOutcome::NoAnswer;
        return opened;
    }
    if (ProgrammingResult signedOn = signOn(); !signedOn.ok())
        return signedOn;
    telegramm_9(ctx_, setParameter(0x9E, 1), 2);
    if (ProgrammingResult polarity = answered(2); !polarity.ok())
        return polarity;
    // Time-out 200, stabilisation 100, command delay 25, 32 synchronisation loops, no byte delay,
    // poll value 0x53 at index 3, then the programming-enable instruction.
    telegramm_18(
        ctx_, frame({kEnterProgmode, 0xC8, 0x64, 0x19, 0x20, 0x00, 0x53, 0x03, 0xAC, 0x53, 0x00, 0x00}), 3);
    if (ProgrammingResult entered = answered(3); !entered.ok())
        return entered;
    programming_ = true;
    // No builder makes frames of eleven bytes.
    ctx_.link.sende_puffer = stk500Telegram(frame({kLoadAddress, 0, 0, 0, 0}), 5, 11);
    return answered(5);
}

ProgrammingResult Stk500Session::programData(const QByteArray& bytes)
{
    for (int k = 0; k * kBytesPerFrame < bytes.size(); ++k) {
        const int sequence = kFirstDataSequence + k;
        const QByteArray data =
            bytes.mid(k * kBytesPerFrame, kBytesPerFrame).leftJustified(kBytesPerFrame, '\0');
        telegramm_20(ctx_, programEeprom(data), sequence);
        ProgrammingResult result = answered(sequence);
        if (!result.ok()) {
            result.address = k * kBytesPerFrame;
            return result;
        }
        if (dataFrameDone)
            dataFrameDone(k + 1);
    }
    return {};
}

bool Stk500Session::end()
{
    bool left = true;
    if (programming_) {
        // Pre- and post-delay of 1 ms.
        telegramm_9(ctx_, frame({kLeaveProgmode, 0x01, 0x01}), kFirstDataSequence + 64);
        left = exchange(kFirstDataSequence + 64, kShortAnswer) == Reply::Complete;
        programming_ = false;
    }
    port_.close();
    return left;
}

ProgrammingResult Stk500Session::openPort()
{
    ProgrammingResult result;
    SystemError error;
    if (!port_.open(&error)) {
        result.outcome = ProgrammingOutcome::PortFailed;
        result.portError = error;
    }
    return result;
}

ProgrammingResult Stk500Session::signOn()
{
    telegramm_7(ctx_, frame({kSignOn}), 1);
    ProgrammingResult result;
    const Reply reply = exchange(1, kSignOnAnswer);
    // Only an STK500 names itself so; anything else counts as no programmer at all.
    if (reply == Reply::None || (reply == Reply::Complete && !ctx_.link.empfangs_puffer.contains("STK500")))
        result.outcome = ProgrammingOutcome::NoAnswer;
    else if (reply == Reply::Faulty)
        result.outcome = ProgrammingOutcome::FaultyAnswer;
    return result;
}

ProgrammingResult Stk500Session::answered(int sequence)
{
    ProgrammingResult result;
    const Reply reply = exchange(sequence, kShortAnswer);
    if (reply != Reply::Complete)
        result.outcome =
            reply == Reply::None ? ProgrammingOutcome::NoAnswer : ProgrammingOutcome::FaultyAnswer;
    return result;
}

Stk500Session::Reply Stk500Session::exchange(int sequence, int expectedLength)
{
    timedOut_ = false;
    timer_.setEnabled(true);
    port_.write(ctx_.link.sende_puffer);
    return warte_stk_antwort(expectedLength, sequence);
}

Stk500Session::Reply Stk500Session::warte_stk_antwort(int expectedLength, int sequence)
{
    const int command = quint8(ctx_.link.sende_puffer.at(kHeaderLength));
    QByteArray answer;
    EventWait([&] {
        answer += port_.readAll();
        return timedOut_ || frameComplete(answer);
    })
        .wakeOn(&port_, &SerialPort::dataArrived)
        .wakeOn(&timer_, &WindowTimer::tick)
        .run();
    timer_.setEnabled(false);
    answer += port_.readAll();
    ctx_.link.empfangs_puffer = answer;
    if (!frameComplete(answer))
        return answer.isEmpty() ? Reply::None : Reply::Faulty;
    return answerFits(answer, expectedLength, sequence, command) ? Reply::Complete : Reply::Faulty;
}
