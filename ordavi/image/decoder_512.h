#pragma once

struct Context;
struct MainListView;

// The decoders of the 512-byte vehicle images. Each reads the "ER" reply in ctx.link.empfangs_puffer,
// writes column 2 of its CVs into ctx.editor.cv_tabelle and the identification variables, and appends
// its lines to view.lines. They return false when the image ended before the decoder did: what
// was listed and written up to that byte stays, nothing after it is done.

// MV04, MV05 and MV06 (decoder_typ 0 to 6).
bool fill_list_alt(Context& ctx, MainListView& view);
// The MV07 trailer decoder (decoder_typ 57).
bool fill_list_a7(Context& ctx, MainListView& view);
