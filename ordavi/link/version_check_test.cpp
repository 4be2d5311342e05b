#include "link/version_check.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionCheck, TableOfLayouts)
{
    struct Case
    {
        const char* name;
        VersionInputs in;
        std::optional<int> text;
        bool confirmed;
    };
    // decoderTyp, atmega168, atmega328, listenVersion, decoderVersion, byte2, byte192. Byte 2 is
    // the layout mark less the factory top step 163: 9 for 172, 21 for 184.
    const Case cases[] = {
        {"XT module, no byte looked at", {80, false, false, 7, 0, 0, 9}, 298, true},
        {"168, newer layout as before", {1, true, false, 0, 299, 21, 0}, 299, true},
        {"168, older layout as before", {1, true, false, 0, 298, 9, 0}, 298, true},
        {"168, newer layout, read as older before", {1, true, false, 0, 298, 21, 0}, 299, false},
        {"168, other mark", {1, true, false, 0, 298, 10, 0}, std::nullopt, false},
        {"168 read before, 328 layout now", {1, true, false, 0, 298, 9, 1}, std::nullopt, false},
        {"328 trailer decoder", {57, false, true, 1, 299, 0, 1}, std::nullopt, true},
        {"328, older layout as before", {7, false, true, 1, 298, 9, 1}, 298, true},
        {"328, older mark but newer before", {7, false, true, 1, 299, 9, 1}, 299, false},
        {"328, newer layout", {8, false, true, 1, 299, 21, 1}, 299, false},
        {"328 list version 0", {8, false, true, 0, 298, 9, 1}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const VersionResult r = pruefe_version(c.in);
        EXPECT_EQ(r.versionText, c.text) << c.name;
        EXPECT_EQ(r.confirmed, c.confirmed) << c.name;
    }
}

} // namespace
