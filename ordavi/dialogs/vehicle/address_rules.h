#pragma once

#include <QString>

class MainControls;
struct Context;

// The first and second DCC address of a vehicle decoder: both short (1 to 126, in CV1 and CV3) or
// both long (128 to 9999, split into CV17/CV18 and CV15/CV16), the kind in CV29 (0 or 32), and
// bit 1 of CV21 for "the second address is used".

enum class AddressKind
{
    None, // CV29 names neither kind
    Short,
    Long,
};

// What the address window shows and the user typed.
struct AddressForm
{
    AddressKind kind = AddressKind::None;
    QString first;
    QString second;
    bool secondUsed = false;
};

// The window's state by the CV table: the kind by CV29, the addresses of that kind, CV21's bit 1.
AddressForm loadAddresses(const Context& ctx);

// The table's first (`which` 1) or second (2) address of a kind as a text; empty for no kind.
QString tableAddress(const Context& ctx, AddressKind kind, int which);

// A long address as plain high and low bytes: 1000 gives 3 and 232.
struct AddressBytes
{
    int high = 0;
    int low = 0;
};
AddressBytes splitLongAddress(int address);

// CV21 with bit 1 set (second address used) or clear; the other bits stay.
int cv21WithSecondAddress(int cv21, bool used);

// Where a save stopped before writing: the box to correct and the text it gets back.
enum class AddressCheck
{
    Passed,
    FirstEmpty,
    FirstOutside, // no whole number, or outside the kind's range
    SecondEmpty,
    SecondOutside,
};
// The checks of a save, first address first; no kind is checked as short. The second address is
// checked only when the decoder uses it: a factory decoder's unused second address (CV3 = 0) is no
// reason to refuse the first.
AddressCheck checkAddresses(AddressKind kind, const QString& first, const QString& second, bool secondUsed);

// How a save ended.
struct AddressSave
{
    enum class Result
    {
        Declined,  // the equal addresses were not confirmed
        Corrected, // a check failed: `box` (1 or 2) now reads `text`
        Written,   // the writes were made and reported; the window closes
    };
    Result result = Result::Declined;
    int box = 0;
    QString text;
};

// Saves the form: asks about equal addresses when the second one is used, checks the addresses,
// then updates the CV table and the main list and writes the CVs of the kind (long: CV17, CV18,
// CV15, CV16, CV29; short: CV1 and CV3 where they changed, CV29), and CV21, without pauses. An
// unused second address that is no address of the kind is left as the decoder holds it. The table,
// the list and the main window's address fields take each address as the number written. Every
// message is shown here.
AddressSave saveAddresses(Context& ctx, MainControls& haupt, const AddressForm& form);
