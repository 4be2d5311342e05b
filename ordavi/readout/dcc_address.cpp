/*
 * Turns the current CV values into the text of the main window's two DCC address fields.
 * dccAddressDisplay makes the choices, showDccAddresses writes the result into the controls, and
 * showsInDccAddresses names the CVs those choices read.
 */
#include "readout/dcc_address.h"

#include "app/main_controls.h"

namespace {

// A value cell as a number; an empty or garbled cell counts as 0, as the list reader would
// have filled it.
int valueOf(const CvTable& cvs, int cv)
{
    bool ok = false;
    const int value = cvs(cv, 2).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString longAddress(const CvTable& cvs, int highCv, int lowCv)
{
    // No masking of the high part: CV17 = 3 and CV18 = 232 give 3 * 256 + 232 = 1000, while 200
    // and 1 give 51201.
    return QString::number(valueOf(cvs, highCv) * 256 + valueOf(cvs, lowCv));
}

} // namespace

DccAddressDisplay dccAddressDisplay(const CvTable& cvs)
{
    const bool longAddresses = valueOf(cvs, 29) != 0;
    DccAddressDisplay display;
    // A short address shows the CV1 cell text unchanged, not the parsed number, so an empty table
    // shows an empty field.
    display.first = longAddresses ? longAddress(cvs, 17, 18) : cvs(1, 2);
    // Only the bit of value 2 counts, so a CV21 of 3 also enables the second address.
    display.secondInUse = (valueOf(cvs, 21) & 2) != 0;
    if (display.secondInUse)
        display.second = longAddresses ? longAddress(cvs, 15, 16) : cvs(3, 2);
    return display;
}

bool showsInDccAddresses(int cv)
{
    return cv == 1 || cv == 3 || (cv >= 15 && cv <= 18) || cv == 21 || cv == 29;
}

void showDccAddresses(const Context& ctx, MainControls& haupt)
{
    const DccAddressDisplay dcc = dccAddressDisplay(ctx.editor.cv_tabelle);
    haupt.setCaption(MainControl::DCC1, dcc.first);
    // When unused, the old DCC2 caption stays, but the field is hidden below.
    if (dcc.secondInUse)
        haupt.setCaption(MainControl::DCC2, dcc.second);
    haupt.setVisible(MainControl::Label4_1, dcc.secondInUse);
    haupt.setVisible(MainControl::DCC2, dcc.secondInUse);
}
