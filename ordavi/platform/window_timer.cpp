/*
 * Wraps a precise QTimer whose timeout is forwarded as tick(). setEnabled starts or stops it, and
 * each start counts the interval from now.
 */
#include "platform/window_timer.h"

WindowTimer::WindowTimer(int intervalMs, QObject* parent) : QObject(parent)
{
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WindowTimer::tick);
}

void WindowTimer::setInterval(int ms)
{
    timer_.setInterval(ms);
}

void WindowTimer::setEnabled(bool on)
{
    if (on)
        timer_.start();
    else
        timer_.stop();
}
