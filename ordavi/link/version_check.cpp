#include "link/version_check.h"

VersionResult pruefe_version(const VersionInputs& in)
{
    // The XT module is confirmed without a look at its image.
    if (in.decoderTyp == 80)
        return {298, true};
    const bool same168 = in.atmega168 && in.byte192 == 0 && in.listenVersion == 0;
    const bool same328 = in.atmega328 && in.byte192 == 1 && in.listenVersion == 1;
    // The trailer decoder is confirmed by its processor alone.
    if (same328 && in.decoderTyp == 57)
        return {std::nullopt, true};
    // The decoder read, on the processor and list version read, when it shows the layout read.
    if (same168 || same328) {
        const int text = layoutText(in.layout);
        return {text, in.decoderVersion == text};
    }
    return {};
}
