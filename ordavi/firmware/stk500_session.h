#pragma once

#include "platform/system_error.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class SerialPort;
class WindowTimer;
struct Context;

enum class ProgrammingOutcome
{
    Done,
    PortFailed,   // the programmer's port cannot be opened
    NoAnswer,     // the programmer did not answer in time (message 624)
    FaultyAnswer, // an answer of the wrong length, checksum, sequence number, command or status (625)
};

struct ProgrammingResult
{
    ProgrammingOutcome outcome = ProgrammingOutcome::Done;
    int address = -1; // the first EEPROM address of the data frame that failed; -1 for the other messages
    // Why the port could not be opened, or not opened again after the adapter went away (then the
    // outcome is NoAnswer).
    std::optional<SystemError> portError;
    // Programming mode was entered and the adapter did not confirm leaving it.
    bool stillProgramming = false;

    bool ok() const { return outcome == ProgrammingOutcome::Done; }
};

// The programming session with an STK500v2 adapter on a port of its own (115200,n,8,1): sign on,
// set the programming clock and the target voltage, reopen the port, sign on again, set the reset
// polarity, enter ISP programming mode, set the EEPROM address to 0, program the bytes in frames of
// four (sequence numbers 6 to 69 for 256 bytes), leave programming mode and close the port. The
// chip erase of the usual session is left out, as it would also erase the decoder's flash; its
// sequence number 4 stays unused so that the data frames keep theirs. Every message waits for its
// whole answer frame, which must be of the expected length and echo the sequence number and the
// command with status 0 under a correct checksum; the first that does not stops the run, after
// leaving programming mode when it was entered. Frames go out through sende_puffer, answers are
// left in empfangs_puffer.
class Stk500Session : public QObject
{
    Q_OBJECT

  public:
    Stk500Session(Context& ctx, SerialPort& port, WindowTimer& timer, QString device);

    // The pauses after opening the port and between closing and reopening it. Settable for tests.
    double openPauseSeconds = 0.1;
    double reopenPauseSeconds = 1.0;
    // Told after each data frame the adapter took, with the count so far.
    std::function<void(int)> dataFrameDone;

    ProgrammingResult run(const QByteArray& bytes);

    // The stages of run(), apart so that the data frames can be timed on their own.
    ProgrammingResult begin();
    ProgrammingResult programData(const QByteArray& bytes);
    // Leaves programming mode when it was entered and closes the port; false when the adapter did
    // not confirm leaving.
    bool end();

  private:
    enum class Reply
    {
        Complete,
        None,
        Faulty
    };

    ProgrammingResult openPort();
    Reply exchange(int sequence, int expectedLength);
    // warte_stk_antwort: waits until the answer frame is whole or the reply timer has run out.
    Reply warte_stk_antwort(int expectedLength, int sequence);
    ProgrammingResult signOn();
    // Sends the frame in sende_puffer and waits for its short answer.
    ProgrammingResult answered(int sequence);

    Context& ctx_;
    SerialPort& port_;
    WindowTimer& timer_;
    QString device_;
    bool timedOut_ = false;
    bool programming_ = false;
};
