#pragma once

#include <QString>
#include <optional>

// The turnout types of the receiver module in CV39 and the start and return positions (CV40,
// CV41) each type takes: two-way 0 and 1, three-way 2 to 8, four-way 16 to 128.

// The option the window Weiche selects for a CV39 value: 4 when bit 4 is set, then 3 for the low
// bits 11 and 2 for 10, the later test winning; 0 for none.
int turnoutOption(int cv39);

struct PositionRange
{
    int low;
    int high;

    bool contains(int value) const { return value >= low && value <= high; }
};

// The positions CV40 and CV41 may hold for the type in CV39 ("2", "3" or "4"); none for any other
// text.
std::optional<PositionRange> positionRange(const QString& cv39);
