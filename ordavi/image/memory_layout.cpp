#include "image/memory_layout.h"

std::optional<MemoryLayout> memoryLayout(int decoderTyp, int byte1, int byte2)
{
    if (decoderTyp >= 80)
        return std::nullopt;
    return byte1 + byte2 == 184 ? MemoryLayout::Layout184 : MemoryLayout::Layout172;
}

int layoutText(std::optional<MemoryLayout> layout)
{
    return layout == MemoryLayout::Layout184 ? 299 : 298;
}
