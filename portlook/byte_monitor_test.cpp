/*
 * Tests ByteMonitor against a pseudo-terminal that is opened as its serial device, with no delay
 * before the connection step. The fixture collects every line the monitor emits, the largest
 * single batch and the number of failures. Each test presses the button, sends bytes from the
 * master side and waits with waitUntil, which runs the event loop until enough lines have come.
 * The tests cover the three byte ranges, failed and busy ports, double presses, holding bytes
 * while stopped, slicing a burst, and a device that hangs up.
 */
#include "byte_lines.h"
#include "byte_monitor.h"
#include "test_pty.h"
#include "tests/support/list_ends.h"

#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// A path that cannot exist, so opening it always fails.
const QString absentDevice = QStringLiteral("/nonexistent/ttyUSB9");

class ByteMonitorTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isOpen());
        // With a delay of zero, the connection step runs on the next turn of the event loop.
        monitor.setConnectDelay(0);
        monitor.setPort(pty.slavePath());
        QObject::connect(&monitor, &ByteMonitor::linesAdded, &monitor, [this](const QStringList& added) {
            lines += added;
            // This keeps the biggest single emission, which the burst test compares with the slice
            // size.
            largestBatch = std::max(largestBatch, added.size());
        });
        QObject::connect(&monitor, &ByteMonitor::connectionFailed, &monitor, [this] { ++failures; });
    }

    bool waitForLines(qsizetype count)
    {
        return waitUntil([&] { return lines.size() >= count; }, &monitor, &ByteMonitor::linesAdded);
    }

    // Presses the start/stop button and waits for its connection step to list its line.
    void press()
    {
        const qsizetype before = lines.size();
        monitor.startStop();
        // Every press adds exactly one connection line, successful or failed, after any bytes
        // still pending, so one more line marks the end of the step.
        ASSERT_TRUE(waitForLines(before + 1));
    }

    TestPty pty;
    ByteMonitor monitor;
    QStringList lines;
    qsizetype largestBatch = 0;
    int failures = 0;
};

TEST_F(ByteMonitorTest, ListsTheBytesOfTheThreeRangesInArrivalOrder)
{
    press();
    ASSERT_TRUE(monitor.isListening());

    QByteArray everyValue;
    for (int b = 0; b < 256; ++b)
        everyValue.append(char(b));
    ASSERT_TRUE(pty.send(everyValue));
    // 128 to 160 give 33 lines, 192 to 210 give 19 and 224 to 255 give 32; with the connection
    // line that makes 85, and every other value gives no line.
    ASSERT_TRUE(waitForLines(1 + 33 + 19 + 32));

    ASSERT_EQ(lines.size(), 1 + 33 + 19 + 32);
    EXPECT_EQ(lines.value(0), connectedLine(pty.slavePath()));
    EXPECT_EQ(lines.value(1), "128  80  Fahrzeug Nummer 0");
    EXPECT_EQ(lines.value(33), "160  A0  Fahrzeug Nummer 32");
    EXPECT_EQ(lines.value(34), "192  C0  Gattung 0");
    EXPECT_EQ(lines.value(52), "210  D2  Gattung 18");
    EXPECT_EQ(lines.value(53), "224  E0  Lichtsteuerung 0");
    EXPECT_EQ(lines.value(84), "255  FF  Lichtsteuerung 31");
}

TEST_F(ByteMonitorTest, FailedConnectionEndsThePressAndTheNextPressTriesAgain)
{
    monitor.setPort(absentDevice);
    press();
    EXPECT_EQ(lines, QStringList{connectionFailedLine(absentDevice)});
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(monitor.isListening());

    monitor.setPort(pty.slavePath());
    press();
    EXPECT_EQ(lastOf(lines), connectedLine(pty.slavePath()));
    EXPECT_TRUE(monitor.isListening());
}

// Beside another program that holds the port, the viewer would take bytes that program waits for.
TEST_F(ByteMonitorTest, APortAnotherProgramHoldsIsNotConnected)
{
    SerialPort otherProgram;
    otherProgram.setDevice(pty.slavePath());
    // While this handle holds the device, the test expects the monitor's open to fail.
    ASSERT_TRUE(otherProgram.open());
    press();
    EXPECT_EQ(lines, QStringList{connectionFailedLine(pty.slavePath())});
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(monitor.isListening());

    otherProgram.close();
    press();
    EXPECT_EQ(lastOf(lines), connectedLine(pty.slavePath()));
    EXPECT_TRUE(monitor.isListening());
}

TEST_F(ByteMonitorTest, PressWhileAnotherWaitsForItsStepIsIgnored)
{
    monitor.setConnectDelay(20);
    monitor.startStop();
    monitor.startStop();
    ASSERT_TRUE(waitForLines(1));
    // The pause gives time for a second step to show up; a single line and the listening state
    // show that the second press ran no step.
    pauseSeconds(0.1);

    EXPECT_EQ(lines.size(), 1);
    EXPECT_TRUE(monitor.isListening());
}

TEST_F(ByteMonitorTest, StopKeepsThePortOpenAndTheNextStartListsWhatWaited)
{
    press();
    // The second press finds the port open, lists another connected line and switches to stopped.
    press();
    EXPECT_FALSE(monitor.isListening());
    EXPECT_EQ(lines, QStringList(2, connectedLine(pty.slavePath())));

    // The read that was waiting when the button stopped the listening still finishes, once.
    ASSERT_TRUE(pty.send(QByteArray(1, char(0x80))));
    // setListening(false) set listNextBatch_, so this one batch is still listed.
    ASSERT_TRUE(waitForLines(3));
    EXPECT_EQ(lines.value(2), "128  80  Fahrzeug Nummer 0");

    // This byte goes into held_ and is not listed until the next start.
    ASSERT_TRUE(pty.send(QByteArray(1, char(0x81))));
    pauseSeconds(0.05);
    EXPECT_EQ(lines.size(), 3);

    // Another choice does not move the open port.
    monitor.setPort(absentDevice);
    // The port is already open, so the new device is never set; the start moves the held 0x81 into
    // pending_ and lists it after the connected line.
    press();
    ASSERT_TRUE(waitForLines(5));
    EXPECT_EQ(lines.value(3), connectedLine(pty.slavePath()));
    EXPECT_EQ(lines.value(4), "129  81  Fahrzeug Nummer 1");
    EXPECT_EQ(failures, 0);
}

TEST_F(ByteMonitorTest, BurstIsListedWholeInBoundedSlices)
{
    press();
    const int count = 60000;
    QByteArray burst;
    for (int i = 0; i < count; ++i)
        burst.append(char(i % 2 ? 0xC1 : 0x05));
    ASSERT_TRUE(pty.send(burst));
    // A sanitizer build on a busy machine may take a minute over the burst; the wait ends only
    // when the listing stops.
    ASSERT_TRUE(waitForLines(1 + count / 2));

    EXPECT_EQ(lines.size(), 1 + count / 2);
    EXPECT_EQ(lines.count("193  C1  Gattung 1"), count / 2);
    // listPending emits at most bytesPerSlice, which is 4096 lines, at a time.
    EXPECT_LE(largestBatch, 4096);
}

TEST_F(ByteMonitorTest, DeviceThatGoesAwayListsNothingAndLeavesTheProcessIdle)
{
    press();
    pty.hangUp();
    // std::clock counts the process's CPU time; less than 0.1 s during a 0.2 s pause shows that
    // the hung-up device does not keep the program busy.
    const std::clock_t before = std::clock();
    pauseSeconds(0.2);
    EXPECT_LT(double(std::clock() - before) / CLOCKS_PER_SEC, 0.1);
    EXPECT_EQ(lines.size(), 1);

    // The port still counts as open, so a press succeeds and stops the listening.
    press();
    EXPECT_FALSE(monitor.isListening());
}

} // namespace
