#include "readout/dcc_address.h"

#include <gtest/gtest.h>
#include <map>

namespace {

struct Case
{
    std::map<int, const char*> values; // CV -> current value
    const char* first;
    bool secondInUse;
    const char* second;
};

TEST(DccAddress, ShortAndLongAddressesAndTheSecondOne)
{
    const Case cases[] = {
        {{{1, "3"}, {21, "0"}, {29, "0"}}, "3", false, ""},
        {{{1, "3"}, {17, "3"}, {18, "232"}, {29, "32"}}, "1000", false, ""},
        {{{1, "3"}, {3, "44"}, {21, "2"}, {29, "0"}}, "3", true, "44"},
        // Any non-zero CV29 selects the long addresses, and the high part is not masked.
        {{{17, "200"}, {18, "1"}, {15, "1"}, {16, "4"}, {21, "3"}, {29, "1"}}, "51201", true, "260"},
        // An empty table: the first field shows the empty CV1 cell, nothing fails.
        {{}, "", false, ""},
    };
    for (const Case& c : cases) {
        CvTable cvs;
        for (const auto& [cv, value] : c.values)
            cvs(cv, 2) = QString::fromLatin1(value);
        const DccAddressDisplay display = dccAddressDisplay(cvs);
        EXPECT_EQ(display.first, QLatin1String(c.first));
        EXPECT_EQ(display.secondInUse, c.secondInUse);
        EXPECT_EQ(display.second, QLatin1String(c.second));
    }
}

} // namespace
