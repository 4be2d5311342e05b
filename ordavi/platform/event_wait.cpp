/*
 * Waits out a pause while events keep flowing, rounding to the nearest millisecond (0.0015 s gives
 * 2 ms) and ending once the monotonic clock has reached it.
 */
#include "platform/event_wait.h"

#include <QElapsedTimer>
#include <QTimer>

void pauseSeconds(double seconds)
{
    if (seconds <= 0)
        return;
    QElapsedTimer clock;
    clock.start();
    const qint64 ms = qint64(seconds * 1000.0 + 0.5);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(int(ms));
    EventWait([&] { return clock.elapsed() >= ms; }).wakeOn(&timer, &QTimer::timeout).run();
}
