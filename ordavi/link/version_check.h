#pragma once

#include <optional>

// Whether the decoder read back still has the memory layout that the loaded lists were chosen
// for. Inputs are those of the decoder read before (or of the list opened) and bytes of the
// read-back image.
//
// A decoder marks its layout by image bytes 1 and 2, which add up to 172 or 184 as it leaves the
// factory. Byte 1 is its top speed step (CV70, which the main window shows as CV5), a value the user
// sets: a decoder whose top step was changed is still the decoder read, of the same layout. So the
// layout is judged by byte 2 with the factory top step in place of byte 1; another byte 2, another
// processor, list version or byte 192 than the table recorded is another layout, and refused.
constexpr int kFactoryTopStep = 163;
struct VersionInputs
{
    int decoderTyp;
    bool atmega168;
    bool atmega328;
    int listenVersion;
    int decoderVersion; // 298 or 299: the message text the read-out found
    int byte2;          // image byte 2 of the read-back
    int byte192;        // image byte 192 of the read-back
};

struct VersionResult
{
    std::optional<int> versionText; // message number 298 or 299; none: version_text stays
    bool confirmed = false;
};

VersionResult pruefe_version(const VersionInputs& in);
