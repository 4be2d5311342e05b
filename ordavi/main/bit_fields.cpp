/*
 * Answers two questions for the CV editor's bit boxes from a decoder's family, variant and
 * firmware: are they shown for a CV, and does a click rewrite its value. Both test inclusive CV
 * spans; families 7 and 8 compose exactly where boxes show, others keep separate lists.
 */
#include "main/bit_fields.h"

#include "main/cv_spans.h"

namespace {
bool vehicleBase(int cv)
{
    return within(cv, {{19, 21}, {23, 24}, {27, 27}, {29, 29}, {57, 57}, {60, 61}, {100, 100}, {112, 112}});
}

bool mv0708Base(int cv)
{
    return within(cv, {{19, 27}, {29, 29}, {57, 57}, {60, 61}, {100, 100}, {112, 112}});
}
} // namespace

BitBoxShow bitBoxesFor(int decoder_typ, int variante, int firmware_nr, int cv)
{
    bool listed = false;
    if (decoder_typ >= 0 && decoder_typ <= 6) {
        listed = vehicleBase(cv);
    } else if (decoder_typ == 7 || decoder_typ == 8) {
        // Variant 1 is checked before the firmware: variant 1 on firmware 6 gets CV160 and CV161,
        // not CV163 to CV166.
        if (variante == 1)
            listed = mv0708Base(cv) || within(cv, {{160, 161}});
        else if (firmware_nr >= 5)
            listed = mv0708Base(cv) || within(cv, {{163, 166}, {173, 173}});
        else
            listed = mv0708Base(cv) || within(cv, {{48, 48}, {148, 149}, {163, 166}, {183, 183}});
    } else if (decoder_typ == 57) {
        listed = vehicleBase(cv) || cv == 62;
    } else if (decoder_typ == 80) {
        listed = within(cv, {{24, 24}, {29, 29}, {65, 72}, {96, 96}, {98, 175}});
    } else {
        return BitBoxShow::Untouched;
    }
    return listed ? BitBoxShow::Shown : BitBoxShow::Hidden;
}

bool boxesComposeValue(int decoder_typ, int variante, int firmware_nr, int cv)
{
    if (decoder_typ >= 0 && decoder_typ <= 6)
        return vehicleBase(cv);
    // A box shown on an MV07 or MV08 composes its CV's value on every firmware; a CV without
    // boxes keeps its value when the boxes of the CV before are cleared.
    if (decoder_typ == 7 || decoder_typ == 8)
        return bitBoxesFor(decoder_typ, variante, firmware_nr, cv) == BitBoxShow::Shown;
    // Unlike the shown list, this covers CV22: on family 57 CV22 composes though its boxes are
    // hidden.
    if (decoder_typ == 57)
        return within(cv, {{19, 24}, {27, 27}, {29, 29}, {57, 57}, {60, 62}, {100, 100}, {112, 112}});
    if (decoder_typ == 80)
        return within(cv, {{29, 29}, {65, 71}, {96, 96}, {98, 175}});
    return false;
}
