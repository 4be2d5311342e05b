#pragma once

#include "platform/event_wait.h"

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <functional>

// A pseudo-terminal that stands in for a serial adapter: the program under test opens
// slavePath() like any serial device, and the test sends bytes into it from the master side.
class TestPty
{
  public:
    TestPty();
    ~TestPty();
    TestPty(const TestPty&) = delete;
    TestPty& operator=(const TestPty&) = delete;

    bool isOpen() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }

    // Writes every byte, letting the event loop run while the terminal's buffer is full so a
    // reader in this thread keeps draining it.
    bool send(const QByteArray& bytes);
    // Closes the master side, as when an adapter is unplugged.
    void hangUp();

  private:
    int master_ = -1;
    QString slavePath_;
};

// Runs the event loop until the condition holds, re-checking it whenever the sender emits the
// signal; false when it still fails once the sender has been silent for the time limit. The limit
// counts from the last signal, not from the start: a busy machine may take long over many bytes,
// but a program that still works never leaves such a gap between two of its signals.
template <typename Sender, typename Signal>
bool waitUntil(const std::function<bool()>& done, const Sender* sender, Signal signal, int limitMs = 30000)
{
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(limitMs);
    QObject::connect(sender, signal, &limit, [&limit] { limit.start(); });
    EventWait([&] { return done() || !limit.isActive(); })
        .wakeOn(sender, signal)
        .wakeOn(&limit, &QTimer::timeout)
        .run();
    return done();
}
