#pragma once

#include <QByteArray>

class MainControls;
struct Context;

// The steps that reading all CVs and the read-back before a write share: the identification and
// the transfer of the memory image.

// The number of image bytes a family sends: 1024 for MV07 and MV08, else 512.
int imageLengthOf(int decoderTyp);

// Whether a fault of the line is reported where it happens (a time-out: noAnswerText; an image that
// fails its check: message 273, and the main list cleared), or left to the caller, which tells it
// within a report of its own and leaves the screen as it is.
enum class OnFault
{
    Report,
    Quiet,
};

// Asks the decoder to identify itself ("%", two characters into `reply`). On a time-out the port
// is closed, so that the next transaction opens it afresh, the default mouse pointer is set, and
// false is returned with what arrived in `reply`.
bool identifyDecoder(Context& ctx, MainControls& haupt, QByteArray& reply, OnFault onFault = OnFault::Report);

enum class ImageRead
{
    Taken,    // the image is in empfangs_puffer and in speicher_bild from position 1
    TimedOut, // reported unless quiet; the caller sets its controls back
    Damaged,  // the check byte did not match: reported, and the main list cleared, unless quiet
};

// Fetches the memory image of `length` bytes and its check byte ("ER") into empfangs_puffer, with
// the long reply time for a 1 KB image.
ImageRead fetchDecoderImage(Context& ctx, MainControls& haupt, int length, OnFault onFault = OnFault::Report);

// The version bytes of the image (data bytes, position p at index p - 1): generation, firmware,
// maintenance number, address corrections and option byte of a vehicle decoder; firmware and
// sub-version bytes of the XT module, whose generation is always 3. What the family does not
// have keeps the value of the previous read.
void takeVersionBytes(Context& ctx, const QByteArray& image);
