#pragma once

#include <QtGlobal>

class MainControls;
struct Context;

// Sends a live servo position (or return time) to the receiver module: "%", "EWM", then the frame
// selector, value, check byte. servo_live1 carries the value of a dialog's first box when it
// opens, servo_live2 the first position or the return time, servo_live3 the other positions.
// Failures are reported in a message box; so is a decoder of another kind than the one the CV table
// belongs to, which is sent nothing after its identification. Returns false when another transaction held the
// link and nothing was sent: the caller's next tick sends the newest position.
bool servo_live1(Context& ctx, MainControls& haupt, quint8 wert);
bool servo_live2(Context& ctx, MainControls& haupt, quint8 wert);
bool servo_live3(Context& ctx, MainControls& haupt, quint8 wert);
