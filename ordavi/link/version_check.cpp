#include "link/version_check.h"

VersionResult pruefe_version(const VersionInputs& in)
{
    // The XT module is confirmed without a look at its image.
    if (in.decoderTyp == 80)
        return {298, true};
    // An ATmega168 decoder of either layout is the one read when the read named the same layout.
    if (in.atmega168 && in.byte192 == 0 && in.listenVersion == 0) {
        const int text = layoutText(in.layout);
        return {text, in.decoderVersion == text};
    }
    if (in.atmega328 && in.byte192 == 1 && in.listenVersion == 1) {
        if (in.decoderTyp == 57)
            return {std::nullopt, true};
        if (in.layout == MemoryLayout::Layout172 && in.decoderVersion == 298)
            return {298, true};
        return {299, false};
    }
    return {};
}
