#pragma once

#include <QEventLoop>
#include <functional>

// Runs the event loop until a condition holds, re-checking it only when a signal that can change
// it arrives (data on a port, a timer tick). Windows stay responsive and the CPU stays idle.
class EventWait
{
  public:
    explicit EventWait(std::function<bool()> done) : done_(std::move(done)) {}

    template <typename Sender, typename Signal> EventWait& wakeOn(const Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, &loop_, [this] {
            if (done_())
                loop_.quit();
        });
        return *this;
    }

    void run()
    {
        if (!done_())
            loop_.exec();
    }

  private:
    std::function<bool()> done_;
    QEventLoop loop_;
};

// Waits the given seconds on the monotonic clock while events keep flowing.
void pauseSeconds(double seconds);
