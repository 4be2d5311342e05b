#pragma once

#include <QByteArray>
#include <QStringList>

struct Context;

// The hexadecimal dump of the EEPROM and RAM views: eight bytes a line, each line the four-digit
// address of its first byte, two blanks, then two digits and a blank per byte (30 characters for a
// whole line). Uppercase digits with leading zeros.
QStringList dumpLines(const QByteArray& bytes, int firstAddress);

// The memory image of the last good read of all CVs, without its check byte: 1024 bytes when the
// copy holds more than 600, else 512; empty while no image of that size is held. Views take it
// from the copy because the receive buffer holds the reply of whatever transaction came last.
QByteArray heldImage(const Context& ctx);

// The 1 KB image of an MV07 or MV08 that the maintenance log lives in; empty when none is held.
QByteArray heldLargeImage(const Context& ctx);

// The RAM view shows at most this many bytes of the RAM reply, from this address on.
constexpr int kRamViewBytes = 504;
constexpr int kRamFirstAddress = 0x0360;
