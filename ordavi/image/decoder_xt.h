#pragma once

struct Context;
struct MainListView;

// The XT module (decoder_typ 80 and its second kind 81): sets the sub-version xt_version from
// image byte 480, decodes the 512-byte image in ctx.link.empfangs_puffer into column 2 of
// ctx.editor.cv_tabelle, the identity variables, the captions and view.lines, makes the CV chooser offer
// CV1 to CV190 and switches the menus to the receiver set. The read-out sets decoder_sublevel,
// firmware_nr (byte 479) and xt_unterversion (byte 478) first. They return false when the image
// ended before the decoder did.
bool xt_modul_80(Context& ctx, MainListView& view);
bool xt_modul_81(Context& ctx, MainListView& view);

// The XT layout of an opened saved list of the module kind `decoderTyp` (80 or 81): the values
// come from the list (column 2 of cv_tabelle, xt_version and the recorded identity, the signature
// line as stored), never from the last memory image.
void fill_list_xt_aus_liste(Context& ctx, MainListView& view, int decoderTyp);
