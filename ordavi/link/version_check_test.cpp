/*
 * Table test of pruefe_version. Each case gives the inputs in declaration order and the expected
 * message number and confirmation. The cases cover the XT module, both processors with matching
 * and swapped layouts, the trailer decoder, and processor data that does not match.
 */
#include "link/version_check.h"

#include <gtest/gtest.h>

namespace {

// Named optionals keep the rows short. kNeither stands for no layout, as for a module or the
// trailer decoder.
constexpr std::optional<MemoryLayout> k172 = MemoryLayout::Layout172;
constexpr std::optional<MemoryLayout> k184 = MemoryLayout::Layout184;
constexpr std::optional<MemoryLayout> kNeither = std::nullopt;

TEST(VersionCheck, TableOfLayouts)
{
    struct Case
    {
        const char* name;
        VersionInputs in;
        std::optional<int> text;
        bool confirmed;
    };
    // decoderTyp, atmega168, atmega328, listenVersion, decoderVersion, layout, byte192.
    const Case cases[] = {
        {"XT module, no byte looked at", {80, false, false, 7, 0, kNeither, 9}, 298, true},
        {"168, 184 layout as before", {1, true, false, 0, 299, k184, 0}, 299, true},
        {"168, 172 layout as before", {1, true, false, 0, 298, k172, 0}, 298, true},
        {"168, 184 layout, read as 172 before", {1, true, false, 0, 298, k184, 0}, 299, false},
        {"168, 172 layout, read as 184 before", {1, true, false, 0, 299, k172, 0}, 298, false},
        {"168 read before, 328 layout now", {1, true, false, 0, 298, k172, 1}, std::nullopt, false},
        {"328 trailer decoder", {57, false, true, 1, 299, kNeither, 1}, std::nullopt, true},
        {"328, 172 layout as before", {7, false, true, 1, 298, k172, 1}, 298, true},
        {"328, 172 layout but 184 before", {7, false, true, 1, 299, k172, 1}, 298, false},
        {"328, 184 layout as before", {8, false, true, 1, 299, k184, 1}, 299, true},
        {"328, 184 layout but 172 before", {8, false, true, 1, 298, k184, 1}, 299, false},
        {"328 list version 0", {8, false, true, 0, 298, k172, 1}, std::nullopt, false},
    };
    // For example, the row "168, 184 layout, read as 172 before" gets text 299 from the layout;
    // decoderVersion 298 differs, so the result is unconfirmed. In "168 read before, 328 layout
    // now", byte192 1 rules out the 168 path and atmega328 is false, so the result is empty.
    for (const Case& c : cases) {
        const VersionResult r = pruefe_version(c.in);
        EXPECT_EQ(r.versionText, c.text) << c.name;
        EXPECT_EQ(r.confirmed, c.confirmed) << c.name;
    }
}

} // namespace
