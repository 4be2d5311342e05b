#pragma once

#include "app/context.h"

#include <QString>

class MainControls;

// What the two DCC address fields of the main window show after a read.
struct DccAddressDisplay
{
    QString first;
    // The decoder answers to a second address (bit 1 of CV21); only then the second field and
    // its label are shown and `second` holds its text.
    bool secondInUse = false;
    QString second;
};

// From the current values (column 2) of CV1, CV3, CV15 to CV18, CV21 and CV29. Any non-zero
// CV29 selects the long addresses, taken whole as high part times 256 plus low part.
DccAddressDisplay dccAddressDisplay(const CvTable& cvs);

// Whether the fields show `cv`: CV1, CV3, CV15 to CV18, CV21 or CV29.
bool showsInDccAddresses(int cv);

// Fills the main window's DCC address fields from the CV table: the first address, and the second
// one with its label shown only while the decoder answers to it.
void showDccAddresses(const Context& ctx, MainControls& haupt);
