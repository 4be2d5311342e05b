#pragma once

class MainControls;
struct Context;

// A write of `value` into `cv` that the decoder acknowledged: from now on it is the decoder's
// value for the CV. Every CV of the table that the decoder reads from the same image byte (the map
// of decoder_typ and firmware_nr, decoderMapFor) takes it as its current value (column 2), and a
// value typed for any of them no longer waits: what was written is the user's latest word for that
// byte. Their lines in the main list (CV lines and step lines) show the value and lose their marks
// at once, whether or not a read follows; a line that shows the value in words of its own (volts,
// an address) keeps its words. Where the main window shows one of these CVs, its value box and
// bit boxes show the table's value again. A step of a speed table taken over in a speed-step
// editor is written; the table counts as written once every step is. A CV that the map gives no
// byte (CV99 of the vehicle decoders, computed from byte 157; the speed steps of firmware variant
// 4, scaled from a table of words) shares none, changes only where the table has a value for it,
// and takes the value as written.
void takeAcknowledgedWrite(Context& ctx, MainControls& haupt, int cv, int value);
