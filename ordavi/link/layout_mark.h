#pragma once

#include <QByteArray>
#include <QString>

struct MeasuredDecoder;

struct Context;

// The memory layout of the decoder that a write reaches, and the top speed step values that would
// make it show the other one (image/memory_layout.h): the program writes no such value, so that a
// decoder keeps the standard list, the descriptions and the scale of its own layout. The rule
// judges only by a measure of the connected decoder taken for the write (link/schreibe_cv.h),
// never by what a read, a list or an earlier step left behind.

// Whether a write of CV `cv` may land in image byte 1 or 2 of the decoders of the table's kind,
// whose firmware only a measure tells: CV5 and speed step 28 (CV70) of every vehicle decoder. A
// module marks no layout.
bool mayMoveLayoutMark(const Context& ctx, int cv);

// The image byte that a write of CV `cv` lands in on a decoder of family `family` with firmware
// variant `firmware`, where that is byte 1 or 2; 0 for every other CV. CV5 and speed step 28 share
// byte 1, except on an MV07 or MV08 with firmware 4, which keeps CV5 in byte 795 but still keeps
// its byte speed table, step 28 in byte 1, beside the table of words it drives by.
int layoutBytePosition(int family, int firmware, int cv);

// What the rule needs of a decoder of family `family` whose memory image (data bytes, position p at
// index p - 1) is `image`: its firmware variant (byte 73 of an MV07 or MV08) and bytes 1 and 2.
// Write-all's read-back and the measure before a write take it alike.
MeasuredDecoder measuredDecoder(int family, const QByteArray& image);

// Whether writing `value` into CV `cv` makes the measured decoder show the other layout; false
// while no measure holds.
bool writeMovesLayoutMark(const Context& ctx, int cv, int value);

// Whether such a write would bring a decoder of the 184 layout back to it: one whose top step,
// measured above 184, lost its complement to 184 and so shows the 172 layout, and for which the
// value adds up to 184 with the byte after it again. Only the user can tell whether it is a decoder
// of the 184 layout at all.
bool writeRestoresLayout(const Context& ctx, int cv, int value);

// For a write that would move the mark (writeMovesLayoutMark), whether it may be sent all the same:
// alone, a write that would bring a decoder back to the 184 layout asks first, No being the answer
// that sends nothing. Any other such write is refused: alone, in one box; within a series, named in
// its report (WriteSeriesState::movesLayoutMark), which goes on.
bool layoutMarkAllows(Context& ctx, int cv, int value);

// The measured bytes after a write of `value` into CV `cv` that the decoder acknowledged.
void followLayoutWrite(Context& ctx, int cv, int value);

// The message that says why such a value is refused, in the measured decoder's layout: on the 184
// layout the top step's range, naming CV5 and step 28 where they share byte 1 (718) and step 28
// alone where CV5 lies elsewhere (947); on the 172 layout that only this one value is refused (719),
// or, where the top step lies above 184 and the value is the way back, that the single write of the
// CV offers it with its question (948).
int layoutRefusalReason(const Context& ctx);

// "CVn ", that its value is not written, and why: a write outside a series.
QString layoutRefusalText(const Context& ctx, int cv);
