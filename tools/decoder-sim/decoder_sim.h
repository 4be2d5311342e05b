#pragma once

#include "tools/decoder-sim/exclusive_release.h"
#include "tools/decoder-sim/line_probe.h"
#include "tools/decoder-sim/module_protocol.h"
#include "tools/decoder-sim/stk500_adapter.h"

#include <QString>
#include <mutex>
#include <thread>

// The interface module with a decoder, on a pseudo-terminal: hand devicePath() to the program's
// serial port and it talks to the simulator as to the real module. The simulator serves on a
// thread of its own, so it answers while the program waits in its event loop; every setter and
// reader may be called from the test's thread at any time.
//
//     DecoderSim sim("28");                  // a CV write lands where an MV08 keeps the CV
//     sim.setFault({SimFault::Kind::Refusal, "frame"});
//     ASSERT_TRUE(sim.start());
//     port.setDevice(sim.devicePath());      // then run the transaction under test
//     EXPECT_EQ(sim.requests(), ...);        // "%", "EWS", the frame
//
// Line rate: at 0 (the default) requests are taken and replies leave at once. At a real rate each
// byte takes 10 bits of line time in either direction: a request counts as arrived after its own
// line time, and the reply bytes leave one by one at that pace.
class DecoderSim
{
  public:
    explicit DecoderSim(const QByteArray& family = "27");
    // An STK500v2 programming adapter with its target's EEPROM in place of the interface module.
    struct Programmer
    {
    };
    explicit DecoderSim(Programmer);
    ~DecoderSim();
    DecoderSim(const DecoderSim&) = delete;
    DecoderSim& operator=(const DecoderSim&) = delete;

    // Opens the pseudo-terminal and starts serving; false with the system's error text on failure.
    bool start(QString* errorText = nullptr);
    // The module goes away: the program's port hangs up and the device is gone. Its terminal
    // number is handed to no other terminal while the simulator lives.
    void stop();
    // The device the program opens; empty until started.
    QString devicePath() const { return devicePath_; }

    void setBaud(int baud);
    // Time the module takes before it starts the reply to the given request ("%", "ER", ...,
    // "frame"; empty: every request).
    void setReplyDelay(std::chrono::milliseconds delay, const QByteArray& step = {});

    void setFamily(const QByteArray& family);
    void setImage(const QByteArray& image);
    QByteArray image() const;
    void setRam(const QByteArray& ram);
    void setCvMap(ModuleProtocol::CvMap map);
    void setFault(const SimFault& fault);

    // Holds back every reply from now on, until releaseReplies() sends them all at once; the
    // module still takes the requests. A test that must act while the program waits for a reply
    // holds them, acts from inside the wait and then releases them: however busy the machine, no
    // reply can end the wait before the test has acted.
    void holdReplies();
    void releaseReplies();
    // While replies are held: the replies to the requests taken so far leave, and later ones are
    // held still. A test that steps the program through its requests passes each reply once it
    // has acted while the program waited for it.
    void passHeldReplies();

    // The line settings the program has set on the terminal; nullopt while not started.
    std::optional<LineProbe> lineSettings() const;
    // Whether the terminal refuses every open but the superuser's (its exclusive mode is on). A
    // program's port sets the mode; the simulator clears it once no port holds the device, also
    // when the program was killed.
    bool heldExclusively() const;
    // How many times a program closed the device, as far as the simulator has taken note of it.
    int closesTaken() const { return release_.closesTaken(); }
    // The programming adapter: how it answers wrongly, its target's EEPROM and the frames it took.
    void setAdapterFault(const AdapterFault& fault);
    QByteArray adapterEeprom() const;
    QList<QByteArray> adapterFrames() const;

    // Every byte the module has taken so far, and the requests and frames it made of them.
    QByteArray received() const;
    QList<QByteArray> requests() const;
    void clearRecords();

  private:
    void serve();
    void wake();

    mutable std::mutex mutex_;
    ModuleProtocol protocol_;
    bool programmer_ = false;
    Stk500Adapter adapter_;
    std::chrono::nanoseconds byteTime_{0};
    bool repliesHeld_ = false;
    bool passHeld_ = false;
    bool stopping_ = false;

    int master_ = -1;
    // Held open so that the line stays up while the program has the port closed, and after stop()
    // so that the terminal's number stays taken.
    int slave_ = -1;
    ExclusiveRelease release_;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QString devicePath_;
    std::thread thread_;
};
