#include "tests/support/port_as_user.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/sim_test_line.h"

#include <QElapsedTimer>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fcntl.h>

// The platform's serial port as the transactions use it, on a simulated module.

TEST(SerialPortOpen, FailureSaysWhy)
{
    SerialPort port;
    SystemError error;
    EXPECT_FALSE(port.open(&error));
    EXPECT_EQ(error.fault, SystemFault::NoPortChosen);

    port.setDevice(QStringLiteral("/dev/ttyORDAVI-missing"));
    EXPECT_FALSE(port.open(&error));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(error.fault, SystemFault::NotFound);
    EXPECT_EQ(error.words, QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_FALSE(port.write("%"));
}

TEST_F(SimLineTest, ExactReplyEndsTheWaitOnArrival)
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray reply = exchange("ER", 1025, Count::Exactly);
    EXPECT_FALSE(timedOut);
    EXPECT_LT(clock.elapsed(), defaultTimeOutMs);
    EXPECT_EQ(reply.size(), 1025);
    // A read takes every byte received so far, and nothing is left behind.
    EXPECT_EQ(port.bytesWaiting(), 0);
    EXPECT_TRUE(port.readAll().isEmpty());
}

TEST_F(SimLineTest, PartialReplyEndsByTheReplyTimerWithWhatArrived)
{
    SimFault truncated;
    truncated.kind = SimFault::Kind::Truncated;
    sim.setFault(truncated);
    QElapsedTimer clock;
    clock.start();
    const QByteArray reply = exchangeUntilTimeOut("ER", 1025, Count::Exactly, 1024);
    EXPECT_TRUE(timedOut);
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_EQ(reply, defaultImage("27"));
    EXPECT_FALSE(replyTimer.isEnabled());
}

TEST_F(SimLineTest, SilenceEndsByTheReplyTimerAndTheLineStillWorks)
{
    SimFault silence;
    silence.kind = SimFault::Kind::Silence;
    silence.step = "%";
    sim.setFault(silence);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(exchangeUntilTimeOut("%", 2).isEmpty());
    EXPECT_TRUE(timedOut);
    EXPECT_GE(clock.elapsed(), 150);

    // A reading transaction closes the port after such a time-out; the next one opens it again.
    sim.setFault({});
    port.close();
    ASSERT_TRUE(port.open());
    EXPECT_EQ(exchange("%", 2), "27");
    EXPECT_EQ(sim.received(), "%%");
}

// Two programs reading one line would each take bytes the other waits for: a device is held by one
// port at a time, and is free again once that port closes it.
TEST_F(SimLineTest, ADeviceIsHeldByOnePortAtATime)
{
    SerialPort second;
    second.setDevice(sim.devicePath());
    SystemError error;
    EXPECT_FALSE(second.open(&error));
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(error.fault, SystemFault::InUse);

    port.close();
    ASSERT_TRUE(second.open());
    EXPECT_FALSE(port.open());
    second.close();
    ASSERT_TRUE(port.open());
    EXPECT_EQ(exchange("%", 2), "27");
}

// The exclusive mode of the program's port refuses every user but the superuser, and outlives the
// port while the simulator holds its end of the line. A port that still holds the device keeps the
// mode whatever other file of the device closes; a program killed with the port open leaves the
// line to the next user, as an adapter that it alone had open would be.
TEST(SimLineRelease, TheExclusiveModeGoesWithTheLastPortThatHoldsTheDevice)
{
    DecoderSim sim;
    ASSERT_TRUE(sim.start());
    const QString device = sim.devicePath();
    PortAsUser::letEveryUserOpen(device);
    constexpr int kNoteMs = 30000; // a bound for a machine under load, not a pace

    SerialPort held;
    held.setDevice(device);
    ASSERT_TRUE(held.open());
    ::close(::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.closesTaken() > 0; }, kNoteMs));
    EXPECT_TRUE(sim.heldExclusively()) << "the exclusive mode went while a port still held the device";
    const std::optional<SystemFault> whileHeld = PortAsUser::open(device);
    EXPECT_EQ(whileHeld, SystemFault::InUse) << faultName(whileHeld);
    held.close();

    const int killed = runInChild([&] {
        SerialPort port;
        port.setDevice(device);
        if (port.open())
            ::raise(SIGKILL);
        return 1;
    });
    ASSERT_EQ(killed, 128 + SIGKILL) << "the program's port did not open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sim.heldExclusively(); }, kNoteMs))
        << "the killed program's exclusive mode stayed on the line";
    const std::optional<SystemFault> afterKill = PortAsUser::open(device);
    EXPECT_EQ(afterKill, std::nullopt)
        << "a user cannot open the line after the killed program: " << faultName(afterKill);
}
