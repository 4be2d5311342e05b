#pragma once

#include "platform/event_wait.h"
#include "platform/serial_port.h"
#include "platform/window_timer.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <gtest/gtest.h>

// A test with the program's serial port on a simulated module, and the wait the transactions use:
// the reply timer is armed, the request sent, and the event loop runs until the awaited count is
// waiting or the timer ticks.
class SimLineTest : public ::testing::Test
{
  protected:
    enum class Count
    {
        AtLeast,
        Exactly
    };

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(sim.start(&error)) << qPrintable(error);
        port.setDevice(sim.devicePath());
        ASSERT_TRUE(port.setSettings(QStringLiteral("4800,n,8,1")));
        ASSERT_TRUE(port.open()) << qPrintable(port.device());
        QObject::connect(&replyTimer, &WindowTimer::tick, [this] {
            timedOut = true;
            replyTimer.setEnabled(false);
        });
    }

    QByteArray exchange(const QByteArray& request, qsizetype count, Count rule = Count::AtLeast)
    {
        port.readAll();
        timedOut = false;
        replyTimer.setEnabled(true);
        port.write(request);
        EventWait([&] {
            const qsizetype waiting = port.bytesWaiting();
            return timedOut || (rule == Count::Exactly ? waiting == count : waiting >= count);
        })
            .wakeOn(&port, &SerialPort::dataArrived)
            .wakeOn(&replyTimer, &WindowTimer::tick)
            .run();
        replyTimer.setEnabled(false);
        return port.readAll();
    }

    // An exchange that is expected to end by the reply timer need not wait long.
    QByteArray exchangeUntilTimeOut(const QByteArray& request, qsizetype count, Count rule = Count::AtLeast)
    {
        replyTimer.setInterval(150);
        const QByteArray reply = exchange(request, count, rule);
        replyTimer.setInterval(defaultTimeOutMs);
        return reply;
    }

    static constexpr int defaultTimeOutMs = 3000;
    DecoderSim sim{"27"};
    SerialPort port;
    WindowTimer replyTimer{defaultTimeOutMs};
    bool timedOut = false;
};

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}
