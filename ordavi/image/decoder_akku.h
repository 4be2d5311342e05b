#pragma once

#include "image/akku_logic.h"

struct Context;
struct MainListView;

// The decoder of the MV07/MV08 battery firmware (variants 5 and 8, and 0 to 3 with bit 5 of image
// byte 62). It reads the RAM speed tables through the link first, then builds the whole list from
// the image in ctx.link.empfangs_puffer (view.lines is emptied), evaluates the battery readings, may
// ask for the battery kind and may write CV162 or CV172. After such a write it ends and sets
// ctx.decoding.neu_lesen_anstehend: the caller reads the decoder once more, from the event loop, never from
// inside this call. An image too short for the decoder empties the list, hides both identity
// labels and reports it; a RAM reply that is not complete only leaves the RAM tables out.
void fill_list_akku(Context& ctx, MainListView& view, const AkkuLink& link);

class Decoding;
// The heading line, the speed steps and CV1 to CV98 of the battery layout (122 lines).
void fill_list_fahrstufen(Decoding& d);
// CV100 to CV116, CV120 to CV137 and CV138 to CV162 (60 lines).
void fill_list_cv100_162(Decoding& d);
