#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

struct Context;

// The family decoder that turns a memory image into the CV table and the main list.
enum class FamilyDecoder
{
    None, // a firmware the program has no decoder for: the list stays empty
    Alt,  // MV04 to MV06
    Trailer,
    Standard0708, // MV07/MV08 standard firmware
    Battery,
    Firmware4,
    Firmware6,
    Xt80,
    Xt81,
};

struct DecoderDispatch
{
    FamilyDecoder decoder = FamilyDecoder::None;
    // Firmware 5 and 8: the battery decoder may correct CVs itself, so lesen_aktiv is set
    // around it.
    bool lesenAktivAround = false;
    // Menu items shown (true) or hidden (false) before the decoder runs, and after it.
    std::vector<std::pair<QString, bool>> menusBefore;
    std::vector<std::pair<QString, bool>> menusAfter;
};

// By family, firmware variant and image byte 62, whose bit 5 marks a battery decoder among
// the firmware variants 0 to 3.
DecoderDispatch chooseFamilyDecoder(int decoderTyp, int firmware, int byte62);

// The version bytes of the image (data bytes, position p at index p - 1): generation, firmware,
// maintenance number, address corrections and option byte of a vehicle decoder; firmware and
// sub-version bytes of the XT module, whose generation is always 3. What the family does not
// have keeps the value of the previous read.
void takeVersionBytes(Context& ctx, const QByteArray& image);
