#pragma once

#include <QByteArray>

class MainControls;
struct Context;

// The steps that reading all CVs and the read-back before a write share: the identification and
// the transfer of the memory image.

// The number of image bytes a family sends: 1024 for MV07 and MV08, else 512.
int imageLengthOf(int decoderTyp);

// Asks the decoder to identify itself ("%", two characters into `reply`). On a time-out the port
// is closed, so that the next transaction opens it afresh, the time-out is reported after the
// default mouse pointer, and false is returned with what arrived in `reply`.
bool identifyDecoder(Context& ctx, MainControls& haupt, QByteArray& reply);

enum class ImageRead
{
    Taken,    // the image is in empfangs_puffer and in speicher_bild from position 1
    TimedOut, // reported; the caller sets its controls back
    Damaged,  // the check byte did not match: reported, and the main list cleared
};

// Fetches the memory image of `length` bytes and its check byte ("ER") into empfangs_puffer, with
// the long reply time for a 1 KB image.
ImageRead fetchDecoderImage(Context& ctx, MainControls& haupt, int length);
