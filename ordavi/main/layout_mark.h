#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

struct Context;

// The memory layout of the decoder that the writes reach, and the speed-step values that would
// make it show the other one (image/memory_layout.h): the program never writes such a value, so
// that a decoder keeps the standard list, the descriptions and the scale of its own layout.

// Image bytes 1 and 2 of the decoder the writes reach, as far as the program knows them: as its
// read or write-all's read-back found them; where a saved list named the table's decoder since,
// the pair a decoder of the layout the list recorded holds as it leaves the factory (163 with 21,
// or with 9). None while nothing tells the layout, and for a module, which marks none.
std::optional<std::pair<int, int>> layoutBytesOfWrites(const Context& ctx);

// Whether writing `value` into CV `cv` makes that decoder show the other layout. Only a CV that
// the map the decoder reads by (decoderMapFor) keeps in image byte 1 or 2 can: CV5 and speed step
// 28 (CV70), but neither on firmware 4, which keeps them elsewhere.
bool writeMovesLayoutMark(const Context& ctx, int cv, int value);

// "CVn ", why its value is not written and what the decoder's layout allows: the single write and
// the "c" key.
QString layoutRefusalText(const Context& ctx, int cv);

// Why such a value is refused, in the decoder's layout: the range of its speed steps, or the sum
// the value would make.
QString layoutRefusalReason(const Context& ctx);
