#pragma once

class MainControls;
struct Context;

// Writes `wert` into CV aktuelle_cv of the connected decoder: "%", "EWS", then the frame
// CV-1, value, check byte, each acknowledged with byte 6. Guards CV59 (the reset asks first) and
// CV99 (refused below sublevel 3), keeps the main window's write buttons in step and reports every
// failure in a message box; within a series (link/write_series.h) a lost line or a decoder of
// another family stops the series instead, and a stopped series' writes do nothing. Returns true
// when the decoder acknowledged the frame, whose CV then holds no pending value any more; false on
// every failure, a refusal, a CV or value that
// fits no frame (1 to 256, 0 to 255), and while another transaction holds the link (then nothing
// happens at all).
bool schreibe_cv(Context& ctx, MainControls& haupt, int wert);
