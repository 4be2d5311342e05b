#pragma once

#include <QByteArray>

// What a decoder of a given family holds, as the interface module hands it out. Image positions
// count from 1, as everywhere else in the program.

// 1024 for the MV07 and MV08 ("27", "28"), 512 for every other family.
int imageLengthFor(const QByteArray& family);

// A plausible memory image of the family: a rising speed table, a layout mark, firmware
// generation 3, the processor byte of the family and a few everyday CV values; for the receiver
// module its version bytes and the identity text "RI05-ZO ".
QByteArray defaultImage(const QByteArray& family);

// A plausible RAM block for "RR": 512 bytes of working memory, or (for 225) four rising speed
// tables of 28 steps as the battery variants hand them out.
QByteArray defaultRam(int length = 512);

// The sum of the bytes modulo 256, as the module closes an image.
char checkByte(const QByteArray& bytes);
