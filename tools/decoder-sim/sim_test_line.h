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
        send(request);
        awaitCount(count, rule);
        return takeReply();
    }

    // An exchange that is expected to end by the reply timer: the module sends `arriving` bytes,
    // short of the awaited count or past it, and then nothing. Those bytes get the whole reply
    // time, as any reply does; only the silence behind them is measured by a short timer, so that
    // it costs the test little and a busy machine cannot cut off a reply that is on its way.
    QByteArray exchangeUntilTimeOut(const QByteArray& request, qsizetype count, Count rule = Count::AtLeast,
                                    qsizetype arriving = 0)
    {
        send(request);
        awaitCount(arriving, Count::AtLeast);
        if (!timedOut) {
            replyTimer.setInterval(silenceMs);
            replyTimer.setEnabled(true);
            awaitCount(count, rule);
            replyTimer.setInterval(defaultTimeOutMs);
        }
        return takeReply();
    }

    // Bytes that come without a request of their own, awaited as a reply is.
    QByteArray awaitBytes(qsizetype count)
    {
        timedOut = false;
        replyTimer.setEnabled(true);
        awaitCount(count, Count::AtLeast);
        return takeReply();
    }

    static constexpr int defaultTimeOutMs = 3000;
    static constexpr int silenceMs = 150;
    DecoderSim sim{"27"};
    SerialPort port;
    WindowTimer replyTimer{defaultTimeOutMs};
    bool timedOut = false;

  private:
    // Arms the reply timer and sends the request, with nothing of an earlier reply left waiting.
    void send(const QByteArray& request)
    {
        port.readAll();
        timedOut = false;
        replyTimer.setEnabled(true);
        port.write(request);
    }

    void awaitCount(qsizetype count, Count rule)
    {
        EventWait([&] {
            const qsizetype waiting = port.bytesWaiting();
            return timedOut || (rule == Count::Exactly ? waiting == count : waiting >= count);
        })
            .wakeOn(&port, &SerialPort::dataArrived)
            .wakeOn(&replyTimer, &WindowTimer::tick)
            .run();
    }

    QByteArray takeReply()
    {
        replyTimer.setEnabled(false);
        return port.readAll();
    }
};

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}
