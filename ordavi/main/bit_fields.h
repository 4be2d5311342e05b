#pragma once

// The bit check boxes of the CV editor: for which CVs of a family they are shown, and for which
// a click on them composes the value. On the MV07 and MV08 the two are the same CVs; on the other
// families the two lists differ in places, as they always have.

enum class BitBoxShow
{
    Shown,    // the boxes are enabled and take the CV's bits
    Hidden,   // the boxes are disabled and cleared
    Untouched // a family without a list: the boxes stay as they are
};

BitBoxShow bitBoxesFor(int decoder_typ, int variante, int firmware_nr, int cv);

// Whether a click on a box rewrites the value box for this CV (bits_zu_wert).
bool boxesComposeValue(int decoder_typ, int variante, int firmware_nr, int cv);
