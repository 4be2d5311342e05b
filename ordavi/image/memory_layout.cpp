#include "image/memory_layout.h"

std::optional<MemoryLayout> memoryLayout(int decoderTyp, int byte2)
{
    if (decoderTyp >= 80)
        return std::nullopt;
    if (byte2 == 9)
        return MemoryLayout::Layout172;
    if (byte2 == 21)
        return MemoryLayout::Layout184;
    return std::nullopt;
}

int layoutText(std::optional<MemoryLayout> layout)
{
    return layout == MemoryLayout::Layout184 ? 299 : 298;
}
