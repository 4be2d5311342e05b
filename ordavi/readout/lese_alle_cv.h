#pragma once

class MainControls;
struct Context;

// Reads the connected decoder completely: identification, memory image and its check, the
// family decoder's CV values and main list, the description files of its family, firmware and
// language, and the editor ready for the first CV. Failures are reported to the user; none of
// them ends the program, except the user's own No when the port cannot be opened. True when the
// decoder's image was taken and the table now holds its values. A decoder that changed its own
// CVs during the read (the battery decoder) leaves ctx.decoding.neu_lesen_anstehend set: the caller
// reads once more, from the event loop, as it reads.
bool lese_alle_cv(Context& ctx, MainControls& haupt);
