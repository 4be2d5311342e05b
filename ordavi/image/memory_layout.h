#pragma once

#include <optional>

// The two memory layouts of the vehicle decoders. They are named by the sum of image bytes 1 and
// 2 as a decoder leaves the factory, but only byte 2 marks the layout: byte 1 is the top speed
// step (CV70, shown as CV5 too), a value the user sets, and no CV writes byte 2.
enum class MemoryLayout
{
    Layout172, // byte 2 = 9
    Layout184, // byte 2 = 21
};

// The layout a decoder of family `decoderTyp` shows by image byte `byte2`: none for any other byte,
// and none for the receiver modules (80 and up), whose bytes 1 and 2 are their CV100 and CV101.
// The read, the reloads and the read-back all measure with this, so that they cannot disagree about
// a decoder, and nothing the user sets changes its layout.
std::optional<MemoryLayout> memoryLayout(int decoderTyp, int byte2);

// The message text that names a layout in decoder_version and version_text: 299 for the 184
// layout, 298 for the 172 layout and for an image that shows neither.
int layoutText(std::optional<MemoryLayout> layout);
