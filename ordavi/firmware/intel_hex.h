#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QStringList>

// Intel HEX files of memory images: 16-bit addresses, data records (type 00) and the end record
// (type 01); no other record types.

// The value of a hexadecimal text, read up to its first character that is no hexadecimal digit,
// either case: "A5" gives 165, "0f" 15, a text that starts with no digit 0. A value beyond the
// largest int gives the largest int.
int hex_wert(const QString& text);

// The lines of an Intel HEX file holding `bytes` from `firstAddress` on: data records of 16 bytes
// (the last one shorter when the bytes end earlier) in ascending address order, then the end
// record ":00000001FF". Digits are uppercase; the lines carry no line ends.
QStringList intelHexLines(const QByteArray& bytes, int firstAddress = 0);

enum class HexFault
{
    None,
    Syntax,      // no ":" in front, an odd count of digits, a character that is no digit, too short
    ByteCount,   // the byte count does not match the data (an end record carries none)
    Checksum,    // the bytes of the record do not sum to 0 modulo 256
    RecordType,  // a type other than 00 and 01
    Address,     // data outside the image
    Overlap,     // a byte given twice
    NoEndRecord, // the file ends without ":00000001FF"
};

// What a HEX file holds for an image of `size` bytes from address `firstAddress`: the bytes by
// address (0xFF where the file gives none) and which of them it gives; or the first fault and its
// line, counted from 1 (for a missing end record the line after the last).
struct HexImage
{
    QByteArray bytes;
    QBitArray given;
    HexFault fault = HexFault::None;
    int line = 0;

    bool ok() const { return fault == HexFault::None; }
};

// Reads a whole HEX file. Lines may end in CR LF or LF and carry trailing blanks; empty lines are
// skipped, and nothing after the end record is read.
HexImage readIntelHex(const QByteArray& content, int firstAddress, int size);
