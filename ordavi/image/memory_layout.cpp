#include "image/memory_layout.h"

std::optional<MemoryLayout> memoryLayout(int decoderTyp, int byte1, int byte2)
{
    if (decoderTyp >= 80)
        return std::nullopt;
    return byte1 + byte2 == 184 ? MemoryLayout::Layout184 : MemoryLayout::Layout172;
}

bool movesLayoutMark(int byte1, int byte2, int position, int value)
{
    const bool newer = byte1 + byte2 == 184;
    int after1 = byte1;
    int after2 = byte2;
    if (position == 1) {
        after1 = value;
        if (newer && value <= 184)
            after2 = 184 - value;
    } else if (position == 2) {
        after2 = value;
    } else {
        return false;
    }
    return (after1 + after2 == 184) != newer;
}

int layoutText(std::optional<MemoryLayout> layout)
{
    return layout == MemoryLayout::Layout184 ? 299 : 298;
}
