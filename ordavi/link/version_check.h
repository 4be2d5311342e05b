#pragma once

#include <optional>

// Whether the decoder read back still has the memory layout that the loaded lists were chosen
// for. Inputs are those of the decoder read before and the sums of the read-back image.
struct VersionInputs
{
    int decoderTyp;
    bool atmega168;
    bool atmega328;
    int listenVersion;
    int decoderVersion; // 298 or 299: the message text the read-out found
    int bytes1and2;     // image byte 1 plus image byte 2 of the read-back
    int byte192;        // image byte 192 of the read-back
};

struct VersionResult
{
    std::optional<int> versionText; // message number 298 or 299; none: version_text stays
    bool confirmed = false;
};

VersionResult pruefe_version(const VersionInputs& in);
