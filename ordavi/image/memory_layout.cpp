/*
 * Decides and tracks a vehicle decoder's memory layout from the sum of image bytes 1 and 2.
 */
#include "image/memory_layout.h"

bool marksLayout184(std::pair<int, int> bytes)
{
    return bytes.first + bytes.second == 184;
}

std::optional<MemoryLayout> memoryLayout(int decoderTyp, int byte1, int byte2)
{
    if (decoderTyp >= 80)
        return std::nullopt;
    return marksLayout184({byte1, byte2}) ? MemoryLayout::Layout184 : MemoryLayout::Layout172;
}

std::pair<int, int> layoutBytesAfterWrite(std::pair<int, int> bytes, int position, int value)
{
    // Example: on {163, 21} a write of 170 to byte 1 gives {170, 14}, which still sums to 184. A
    // write of 185 gives {185, 21}, so the mark moves.
    if (position == 1)
        return {value, marksLayout184(bytes) && value <= 184 ? 184 - value : bytes.second};
    if (position == 2)
        return {bytes.first, value};
    return bytes;
}

bool movesLayoutMark(std::pair<int, int> bytes, int position, int value)
{
    return marksLayout184(layoutBytesAfterWrite(bytes, position, value)) != marksLayout184(bytes);
}

int layoutText(std::optional<MemoryLayout> layout)
{
    return layout == MemoryLayout::Layout184 ? 299 : 298;
}
