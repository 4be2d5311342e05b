#pragma once

#include "image/akku_logic.h"

struct Context;
struct MainListView;

// The image decoding of one read of all CVs: takes the version bytes from the image in
// ctx.link.empfangs_puffer (decoder_sublevel, firmware_nr and byte80_option, or for the XT module
// sublevel 3, firmware_nr from byte 479 and xt_unterversion from byte 478) and runs the family's
// decoder by decoder_typ and firmware number. Returns false when no decoder fits (MV07/MV08
// firmware above 8, an unknown family) or the image ended before the decoder did.
//
// The caller clears the list and hides the identity labels before, shows `view` afterwards,
// appends its blank line, and then honours the decoder's requests: ctx.decoding.neu_lesen_anstehend (read
// the decoder once more, from the event loop), ctx.decoding.korrektur_anstehend (Timer4 writes the new
// thresholds) and ctx.decoding.akku_korrektur1 (select the CV162 line).
bool dekodiere_bild(Context& ctx, MainListView& view, const AkkuLink& link);
