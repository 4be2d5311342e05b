#include "image/memory_layout.h"

std::optional<MemoryLayout> memoryLayout(int decoderTyp, int byte1, int byte2)
{
    if (decoderTyp >= 80)
        return std::nullopt;
    return byte1 + byte2 == 184 ? MemoryLayout::Layout184 : MemoryLayout::Layout172;
}

std::pair<int, int> layoutBytesAfterWrite(std::pair<int, int> bytes, int position, int value)
{
    const bool newer = bytes.first + bytes.second == 184;
    if (position == 1)
        return {value, newer && value <= 184 ? 184 - value : bytes.second};
    if (position == 2)
        return {bytes.first, value};
    return bytes;
}

bool movesLayoutMark(std::pair<int, int> bytes, int position, int value)
{
    const auto [after1, after2] = layoutBytesAfterWrite(bytes, position, value);
    return (after1 + after2 == 184) != (bytes.first + bytes.second == 184);
}

int layoutText(std::optional<MemoryLayout> layout)
{
    return layout == MemoryLayout::Layout184 ? 299 : 298;
}
