#include "link/version_check.h"

VersionResult pruefe_version(const VersionInputs& in)
{
    // The XT module is confirmed without a look at its image.
    if (in.decoderTyp == 80)
        return {298, true};
    const int layoutMark = kFactoryTopStep + in.byte2;
    if (in.atmega168 && in.byte192 == 0 && in.listenVersion == 0) {
        if (layoutMark == 184)
            return {299, in.decoderVersion == 299};
        if (layoutMark == 172)
            return {298, in.decoderVersion == 298};
    }
    if (in.atmega328 && in.byte192 == 1 && in.listenVersion == 1) {
        if (in.decoderTyp == 57)
            return {std::nullopt, true};
        if (layoutMark == 172 && in.decoderVersion == 298)
            return {298, true};
        return {299, false};
    }
    return {};
}
