#pragma once

#include <optional>
#include <utility>

// The two memory layouts of the vehicle decoders, named by the sum of image bytes 1 and 2. The two
// bytes are speed step 28 (CV70, shown as CV5 too) and the byte after it: the newer layout keeps
// every speed step with its complement to 184 in the byte after it, so a decoder of that layout
// shows the sum 184 whatever top step the user sets. Every other sum is the older layout, whose
// byte after the step is no complement (163 and 9 as it leaves the factory).
enum class MemoryLayout
{
    Layout172,
    Layout184, // bytes 1 and 2 add up to 184
};

// Whether image bytes 1 and 2 of a vehicle decoder (added as numbers, not reduced to a byte) mark
// the 184 layout.
bool marksLayout184(std::pair<int, int> bytes);

// The layout a decoder of family `decoderTyp` shows by image bytes 1 and 2 (added as numbers, not
// reduced to a byte); none for the receiver modules (80 and up), whose bytes 1 and 2 are their
// CV100 and CV101. The read, the reloads and the read-back all measure with this, so that they
// cannot disagree about a decoder.
std::optional<MemoryLayout> memoryLayout(int decoderTyp, int byte1, int byte2);

// Image bytes 1 and 2 of a vehicle decoder that held `bytes` after `value` was written into image
// byte `position`. A decoder of the 184 layout keeps the complement to 184 of a top step written
// into byte 1 in byte 2, which no step above 184 has: such a step leaves byte 2 as it was. A
// decoder of the 172 layout keeps byte 2 as it is. Other bytes leave both as they are.
std::pair<int, int> layoutBytesAfterWrite(std::pair<int, int> bytes, int position, int value);

// Whether writing `value` into image byte `position` of a vehicle decoder whose bytes 1 and 2 hold
// `bytes` makes it show the other layout: above 184 on the 184 layout, and on the 172 layout the
// step that adds up to 184 with byte 2.
bool movesLayoutMark(std::pair<int, int> bytes, int position, int value);

// The message text that names a layout in versionMessage and version_text: 299 for the 184
// layout, 298 for the 172 layout and for a module.
int layoutText(std::optional<MemoryLayout> layout);
