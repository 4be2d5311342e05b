#pragma once

#include "image/memory_layout.h"

#include <optional>

// Whether the decoder read back still has the memory layout that the loaded lists were chosen
// for. Inputs are those of the decoder read before (or of the list opened) and what the read-back
// image shows. The layout is measured as the read measured it (memoryLayout), so the decoder just
// read, whatever top speed step it holds, is confirmed; another layout, processor, list version or
// byte 192 than the table recorded is refused.
struct VersionInputs
{
    int decoderTyp;
    bool atmega168;
    bool atmega328;
    int listenVersion;
    int decoderVersion;                 // 298 or 299: the message text of the layout recorded; 0 none
    std::optional<MemoryLayout> layout; // of the read-back image; none for a module
    int byte192;                        // image byte 192 of the read-back
};

struct VersionResult
{
    std::optional<int> versionText; // message number 298 or 299; none: version_text stays
    bool confirmed = false;
};

VersionResult pruefe_version(const VersionInputs& in);
