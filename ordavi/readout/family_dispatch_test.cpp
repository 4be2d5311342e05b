#include "readout/family_dispatch.h"
#include "readout/readout_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(FamilyDispatch, DecoderByFamilyFirmwareAndBatteryBit)
{
    using F = FamilyDecoder;
    const struct
    {
        int typ, firmware, byte62;
        F decoder;
        bool lesenAktiv;
    } cases[] = {
        {0, 9, 32, F::Alt, false},          {6, 0, 0, F::Alt, false},
        {7, 2, 32, F::Battery, false},      {8, 3, 0, F::Standard0708, false},
        {7, 4, 32, F::Firmware4, false},    {8, 5, 0, F::Battery, true},
        {7, 8, 0, F::Battery, true},        {7, 6, 0, F::Firmware6, false},
        {8, 7, 32, F::Standard0708, false}, {8, 9, 0, F::None, false},
        {57, 3, 0, F::Trailer, false},      {80, 0, 0, F::Xt80, false},
        {81, 0, 0, F::Xt81, false},
    };
    for (const auto& c : cases) {
        const DecoderDispatch d = chooseFamilyDecoder(c.typ, c.firmware, c.byte62);
        EXPECT_EQ(d.decoder, c.decoder) << c.typ << " " << c.firmware;
        EXPECT_EQ(d.lesenAktivAround, c.lesenAktiv) << c.typ << " " << c.firmware;
    }
    using Menus = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(chooseFamilyDecoder(81, 0, 0).menusBefore, (Menus{{"mnu_wartung", false}}));
    EXPECT_EQ(chooseFamilyDecoder(7, 7, 0).menusAfter, (Menus{{"mnu_RAM", true}}));
    EXPECT_EQ(chooseFamilyDecoder(80, 0, 0).menusBefore.size(), 5u);
}

TEST(FamilyDispatch, VersionBytesOfAVehicleAndOfTheXtModule)
{
    ReadoutFixture f;
    QByteArray image(512, '\0');
    const int bytes[][2] = {{72, 4},   {73, 6},  {74, 2},   {77, 11}, {78, 1},
                            {80, 200}, {477, 7}, {478, 43}, {479, 5}};
    for (const auto& [position, value] : bytes)
        image[position - 1] = char(value);

    f.ctx.decoder_typ = 8;
    f.ctx.xt_unterversion = 9;
    takeVersionBytes(f.ctx, image);
    EXPECT_EQ(f.ctx.decoder_sublevel, 4);
    EXPECT_EQ(f.ctx.firmware_nr, 6);
    EXPECT_EQ(f.ctx.wartung_nr, 2);
    EXPECT_EQ(f.ctx.korrektur1, 11);
    EXPECT_EQ(f.ctx.korrektur2, 1);
    EXPECT_EQ(f.ctx.byte80_option, 200);
    EXPECT_EQ(f.ctx.xt_unterversion, 9);

    f.ctx.decoder_typ = 80;
    takeVersionBytes(f.ctx, image);
    EXPECT_EQ(f.ctx.decoder_sublevel, 3);
    EXPECT_EQ(f.ctx.firmware_nr, 5);
    EXPECT_EQ(f.ctx.wartung_nr, 0);
    EXPECT_EQ(f.ctx.xt_unterversion, 43);
    EXPECT_EQ(f.ctx.xt_byte477, 7);
    EXPECT_EQ(f.ctx.byte80_option, 200) << "the XT module keeps the vehicle's option byte";
}

} // namespace
