#pragma once

class MainControls;
struct Context;

// Writes `wert` into CV aktuelle_cv of the connected decoder: "%", "EWS", then the frame
// CV-1, value, check byte, each acknowledged with byte 6. Guards CV59 (the reset asks first) and
// CV99 (refused below sublevel 3), keeps the main window's write buttons in step and reports every
// failure in a message box. A decoder of another kind than the one the CV table belongs to
// (tableDecoder) is sent nothing after its identification: the box names the table's
// decoder and the one that answered, as write-all's does. Within a series (link/write_series.h) a
// lost line or a decoder of another kind stops the series instead, a refused command or frame is
// left to the series' report, and a stopped series' writes do nothing. Returns true when the decoder
// acknowledged the frame, whose value the table then holds as the decoder's, with nothing pending
// for its byte (link/acknowledged_write.h); false on every failure, a
// refusal, a CV or value that fits no frame (1 to 256, 0 to 255), and while another transaction
// holds the link (then nothing happens at all).
bool schreibe_cv(Context& ctx, MainControls& haupt, int wert);

// After a write failed (schreibe_cv, a servo position, a maintenance entry): whether it was a
// decoder of another kind that answered (also a module of the second kind, refused as a device no
// write knows), whose identification is left in empfangs_puffer. What a window meant to do after
// the write (more writes, a read) is not for that decoder either.
bool refusedForAnotherDecoder(const Context& ctx);
