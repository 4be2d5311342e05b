/*
 * Checks decoderMenus on codes with and without menu changes. It also checks takeVersionBytes on
 * one 512-byte image, read once as code 8 and once as code 80. The bytes are set by their 1-based
 * position, and the two reads show which context field each family takes from which position and
 * which fields it leaves as they were.
 */
#include "link/image_read.h"
#include "readout/family_dispatch.h"
#include "readout/readout_test_support.h"
#include "tests/support/list_ends.h"

#include <gtest/gtest.h>

namespace {

TEST(FamilyDispatch, MaintenanceMenusByFamily)
{
    using Menus = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(decoderMenus(5), Menus{});
    EXPECT_EQ(decoderMenus(57), Menus{});
    EXPECT_EQ(decoderMenus(8), (Menus{{"mnu_wartung", true}}));
    EXPECT_EQ(decoderMenus(81), (Menus{{"mnu_wartung", false}}));
    const Menus xt = decoderMenus(80);
    EXPECT_EQ(xt.size(), 5u);
    EXPECT_EQ(lastOf(xt), (std::pair<QString, bool>{"mnu_Firmware", false}));
}

TEST(FamilyDispatch, VersionBytesOfAVehicleAndOfTheXtModule)
{
    ReadoutFixture f;
    QByteArray image(512, '\0');
    const int bytes[][2] = {{72, 4},   {73, 6},  {74, 2},   {77, 11}, {78, 1},
                            {80, 200}, {477, 7}, {478, 43}, {479, 5}};
    // Position 72 lands at index 71. The code-8 read expects bytes 72 to 80 in the fields from
    // decoder_sublevel to byte80_option, with xt_unterversion untouched.
    for (const auto& [position, value] : bytes)
        image[position - 1] = char(value);

    f.ctx.decoder.decoder_typ = 8;
    f.ctx.decoder.xt_unterversion = 9;
    takeVersionBytes(f.ctx, image);
    EXPECT_EQ(f.ctx.decoder.decoder_sublevel, 4);
    EXPECT_EQ(f.ctx.decoder.firmware_nr, 6);
    EXPECT_EQ(f.ctx.decoder.wartung_nr, 2);
    EXPECT_EQ(f.ctx.decoder.korrektur1, 11);
    EXPECT_EQ(f.ctx.decoder.korrektur2, 1);
    EXPECT_EQ(f.ctx.decoder.byte80_option, 200);
    EXPECT_EQ(f.ctx.decoder.xt_unterversion, 9);

    // Read as code 80, the same image is expected to give sub-version 43 from byte 478 and
    // xt_byte477 from byte 477, and to leave wartung_nr at 0.
    f.ctx.decoder.decoder_typ = 80;
    takeVersionBytes(f.ctx, image);
    EXPECT_EQ(f.ctx.decoder.decoder_sublevel, 3);
    EXPECT_EQ(f.ctx.decoder.firmware_nr, 5);
    EXPECT_EQ(f.ctx.decoder.wartung_nr, 0);
    EXPECT_EQ(f.ctx.decoder.xt_unterversion, 43);
    EXPECT_EQ(f.ctx.decoder.xt_byte477, 7);
    EXPECT_EQ(f.ctx.decoder.byte80_option, 200) << "the XT module keeps the vehicle's option byte";
}

} // namespace
