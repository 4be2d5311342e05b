#pragma once

#include <QStringList>
#include <initializer_list>

class Decoding;

// The line blocks of the base map that the vehicle decoders run in their own orders. Each appends
// its lines and writes column 2 of its CVs as it goes: a CV's line first, its value after it.

// 28 speed-step lines (step k from byte 57 - 2k into CV 98 - k), then a blank line. The copies into
// CV2 and CV5 and the pending values of CV2 and CV94 to CV97 keep these CVs unchanged for the editor.
void basis_fahrstufen(Decoding& d);
// CV1, CV2, CV3, CV5 and CV11 to CV69.
void basis_cv1_69(Decoding& d);
// The lines of CV70 to CV97 and the speed table fahrstufen_werte; no table cell.
void basis_cv70_97(Decoding& d);
void basis_cv98(Decoding& d);
// CV99 from byte 157, only when decoder_sublevel is one of `sublevels`.
void basis_cv99(Decoding& d, std::initializer_list<int> sublevels);
// CV100 to CV116 and CV120 to CV137.
void basis_cv100_137(Decoding& d);
// CV138 and CV139 of the 512-byte images.
void basis_cv138_139(Decoding& d);
// The blocks from the speed steps to CV137 in their order, CV99 at sublevel 3.
void baseBlocksToCv137(Decoding& d);

// A reset speed table: a blank line, the four headings, a blank line, then steps 28 down to 1
// labelled " 28 = " to " 1 = ", step k from image byte `base` - 2k. Nothing is stored.
void reset_fahrstufen(Decoding& d, const QStringList& headings, int base);
// The same with the headings of the 1 KB decoders (message texts 303 to 306) over the current
// speed table (bytes 1 to 55).
void reset_fahrstufen_1k(Decoding& d);

// The menus of a vehicle decoder: the receiver and XT list menus away, the vehicle menu shown.
void setze_fahrzeug_menues(Decoding& d);
