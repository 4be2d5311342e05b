#pragma once

#include "app/context.h"

#include <QString>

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
