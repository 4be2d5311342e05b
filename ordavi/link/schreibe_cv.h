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

// Before the first frame of a series that writes speed steps: measures the decoder connected, as a
// write of the top step does, so that the series judges its steps by the decoder they reach
// (link/step_scale.h). The measure holds for the rest of the series. A measure that fails stops
// the series, whose report names why; false then, and while another transaction holds the link.
bool measureForSeries(Context& ctx, MainControls& haupt, int firstCv);

// After a write failed (schreibe_cv, a servo position, a maintenance entry): whether it was a
// decoder of another kind that answered (also a module of the second kind, refused as a device no
// write knows), whose identification is left in empfangs_puffer.
bool refusedForAnotherDecoder(const Context& ctx);

// Whether the line failed in the user's running step: its last write met no answer, an unknown
// device or a port that cannot be opened, or another kind of decoder answered
// (refusedForAnotherDecoder). What the step meant to do after that write (more writes, questions
// about what it wrote, another window, a read) is left out: it would only tell the same fault
// again, or read the other decoder in the table's place. A command or frame the decoder refused is
// no failure of the line: the decoder answers, and a read after it shows its values again. Every
// write that reaches for the line starts afresh, so a line that works again is used again.
bool lineFailedInStep(const Context& ctx);

// A new step of the user's begins (a command, a button, a key, a timer's action): a line that
// failed in an earlier one holds nothing of it back.
void beginStep(Context& ctx);
