#pragma once

#include "firmware/intel_hex.h"

struct Context;

// Placing CV values into bild_kopie, the byte copy of the memory image of the last read (index
// p - 1 holds image position p), and reading such an image back from an Intel HEX file.

enum class ImagePlacement
{
    Placed,
    NoPosition, // the family keeps no byte for the CV, or the family is unknown
    NoImage,    // the copy does not reach the CV's position
    NotANumber, // the value is no whole number (an empty pending value among them)
    OutOfRange, // below 0, above 255, or above 184 for a speed step
};

// cv_wert_in_image and cv_neuwert_in_image: the current value (column 2) or the pending value
// (column 15) of a CV into bild_kopie, at the position from which the image decoder of
// decoder_typ and firmware_nr reads that CV (decoderMapFor): so CV138 on of an MV07 or MV08 lands
// at CV + 631, an XT module's CVs at the XT positions, and CV2 and CV5 of firmware variant 4 on
// the bytes of CV163 and CV164, while its speed steps, scaled from a table of words, have none.
// The speed steps of the vehicle decoders (CV70 to CV97, and CV2 and CV5 on the bytes of steps 1
// and 28) also get the complement to 184 in the byte after. A value that does not fit changes
// nothing at all.
ImagePlacement cv_wert_in_image(Context& ctx, int cv);
ImagePlacement cv_neuwert_in_image(Context& ctx, int cv);

struct ImageFileResult
{
    enum class Status
    {
        Read,
        NoFile,     // no such selector, or the file cannot be read
        Fault,      // `fault` in `line`
        Incomplete, // the file leaves bytes of the image out
    };
    Status status = Status::Read;
    HexFault fault = HexFault::None;
    int line = 0;
};

// lese_eeprom_hex: reads the 512-byte image in "EEPROM.hex" (selector 0) or "EEPROM_04.hex"
// (selector 4) of the program folder into positions 1 to 512 of bild_kopie. The file must give
// every byte of addresses 0 to 511 exactly once; otherwise bild_kopie stays as it was.
ImageFileResult lese_eeprom_hex(Context& ctx, int selector);
