#pragma once

#include <functional>

class MainControls;
struct Context;

// Lane control of a vehicle decoder: on or off (CV177) and the lane it keeps (CV176: 1 left,
// 2 middle, 3 right, 4 the extra lane).
struct LaneForm
{
    bool on = false;
    int lane = 0; // 1 to 4; 0 when none is chosen
};

// The state as the last read of the decoder left it.
LaneForm loadLaneControl(const Context& ctx);

// Writes CV177, and CV176 when a lane is chosen, 0.1 s apart, each as a single write with its own
// messages; reports the series and then reads all CVs with `readAll`.
void saveLaneControl(Context& ctx, MainControls& haupt, const LaneForm& form,
                     const std::function<void()>& readAll);
