#include "image/memory_layout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A write into image byte 1 or 2 moves the layout mark when bytes 1 and 2 then add up to 184 on a
// decoder of the 172 layout, or no longer do on one of the 184 layout, which keeps the complement
// of every top step up to 184 in byte 2 itself.
TEST(MemoryLayout, AWriteMovesTheMarkOnlyWhereTheSumChangesItsLayout)
{
    const struct
    {
        int byte1, byte2;
        int position;
        int value;
        bool moves;
    } cases[] = {
        // The 184 layout as it leaves the factory.
        {163, 21, 1, 0, false},
        {163, 21, 1, 184, false},
        {163, 21, 1, 185, true},
        {163, 21, 1, 255, true},
        {163, 21, 2, 21, false},
        {163, 21, 2, 22, true},
        {163, 21, 3, 255, false},
        // The 172 layout as it leaves the factory: byte 2 stays, so 175 makes the sum 184.
        {163, 9, 1, 174, false},
        {163, 9, 1, 175, true},
        {163, 9, 1, 176, false},
        {163, 9, 1, 255, false},
        {163, 9, 2, 21, true},
        {163, 9, 2, 10, false},
        // A decoder of the 184 layout whose top step went above 184 shows the 172 layout; its old
        // complement stays beside the step, so that the step it had moves the mark back.
        {255, 21, 1, 163, true},
        {255, 21, 1, 164, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.byte1) + "/" + std::to_string(c.byte2) + ": byte " +
                     std::to_string(c.position) + " = " + std::to_string(c.value));
        EXPECT_EQ(movesLayoutMark({c.byte1, c.byte2}, c.position, c.value), c.moves);
    }
}

} // namespace
