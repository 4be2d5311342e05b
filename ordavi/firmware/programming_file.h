#pragma once

#include "firmware/intel_hex.h"

#include <QByteArray>

// A programming file is checked whole before the programmer's port opens: the file reads as
// Intel HEX within a 1 KB EEPROM, its first line is the start of the reset image, and it gives
// every byte the run sends.

// The bytes a programming run sends: EEPROM addresses 0 to 255.
constexpr int kProgrammedBytes = 256;

enum class ProgrammingFault
{
    None,
    FirstLine,    // the first line does not begin with ":10000000A804"
    Hex,          // a fault of the HEX file itself (see hexFault)
    MissingBytes, // one of the bytes 0 to 255 is not given
};

struct ProgrammingImage
{
    QByteArray bytes; // the 256 bytes to send
    ProgrammingFault fault = ProgrammingFault::None;
    HexFault hexFault = HexFault::None;
    int line = 0; // the line of the fault, counted from 1; 0 when the fault has no line

    bool ok() const { return fault == ProgrammingFault::None; }
};

ProgrammingImage checkProgrammingFile(const QByteArray& content);

// The message text that names a fault: the HEX faults and the two of the programming file.
int programmingFaultText(const ProgrammingImage& image);
int hexFaultText(HexFault fault);
