#pragma once

struct Context;
struct MainListView;

// The decoder of MV07 and MV08 with standard firmware (variants 0 to 3 without the battery bit,
// and 7): the 1 KB image in ctx.link.empfangs_puffer into column 2 of ctx.editor.cv_tabelle, variante,
// variante_cv183, the servo address words, the identification variables, the CV chooser, the
// identity captions and view.lines. Returns false when the image ended before the decoder did.
bool fill_list_mv0708(Context& ctx, MainListView& view);
