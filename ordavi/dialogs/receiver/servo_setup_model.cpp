/*
 * Chooses the caption numbers and slider range of the two-, three- or four-position servo set-up,
 * holds a moved position within 44 to 200, and sends live positions. LivePacer paces those sends
 * with a single-shot timer, so each interval sends only the last-touched position.
 */
#include "dialogs/receiver/servo_setup_model.h"

#include "link/servo_live.h"

#include <algorithm>

const ServoSetupFamily& servoSetupFamily(int positions)
{
    static const std::array<ServoSetupFamily, 3> families{{
        {2, 545, {546, 547, 0, 0}, 548, 549, 0, 255},
        {3, 552, {553, 554, 555, 0}, 556, 557, 44, 200},
        {4, 560, {561, 562, 563, 564}, 565, 566, 0, 255},
    }};
    // Out-of-range counts are clamped, so 1 gives the two-position family and 5 the four-position
    // one.
    return families[std::size_t(std::clamp(positions, 2, 4) - 2)];
}

int heldInTravel(int value)
{
    return std::clamp(value, 44, 200);
}

bool sendLivePosition(Context& ctx, MainControls& haupt, int k, int value)
{
    const auto byte = quint8(value);
    return k == 1 ? servo_live2(ctx, haupt, byte) : servo_live3(ctx, haupt, byte);
}

LivePacer::LivePacer(Hooks hooks, QObject* parent) : QObject(parent), hooks_(std::move(hooks))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &LivePacer::tick);
}

void LivePacer::touch(int k)
{
    livePosition_ = k;
    if (!timer_.isActive())
        timer_.start();
}

void LivePacer::tick()
{
    const int k = livePosition_;
    // A tick before any touch sends nothing.
    if (k < 1)
        return;
    const int value = hooks_.sliderValue(k);
    hooks_.showValue(k, value);
    // A refused send restarts the interval, and a touch in the meantime only changes which
    // position that retry sends.
    if (!hooks_.send(k, value))
        timer_.start();
}
