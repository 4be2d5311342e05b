#include "image/decoder_fixture.h"
#include "image/dispatch.h"

namespace {

struct Dispatch : DecoderFixture
{
    bool ramRead = false;
    AkkuLink link{[this] { ramRead = true; }, [](int, int) {}};
};

TEST_F(Dispatch, ChoosesTheDecoderByFamilyAndFirmware)
{
    struct Case
    {
        int typ, firmware, byte62;
        QString firstLine; // tells the decoders apart
        bool ram;
    };
    const Case cases[] = {
        {0, 0, 0, QStringLiteral("T301  1 = 0"), false}, {57, 0, 0, QStringLiteral("T301  1 = 0"), false},
        {7, 0, 0, QStringLiteral("T574:"), false},       {7, 2, 32, QStringLiteral("T574:"), true},
        {8, 5, 0, QStringLiteral("T574:"), true},        {8, 4, 0, QStringLiteral("T412  1 = 0"), false},
        {7, 6, 0, QStringLiteral("T301  1 = 0"), false}, {80, 0, 0, QStringLiteral("CV1  = 0"), false},
    };
    for (const Case& c : cases) {
        ImageBuilder image(c.typ);
        if (c.ram)
            image.fillPattern(); // readings that need no warning
        image.kennung("A", "B", "C", "D");
        if (c.typ != 80)
            image.firmware(c.firmware).byte(62, c.byte62);
        receive(image);
        ctx.decoder.decoder_typ = c.typ;
        view = MainListView{};
        ramRead = false;
        EXPECT_TRUE(dekodiere_bild(ctx, view, link)) << c.typ << "/" << c.firmware;
        ASSERT_FALSE(view.lines.isEmpty());
        EXPECT_EQ(view.lines.first(), c.firstLine) << c.typ << "/" << c.firmware;
        EXPECT_EQ(ramRead, c.ram) << c.typ << "/" << c.firmware;
        EXPECT_EQ(ctx.decoder.firmware_nr, c.firmware);
    }
    ImageBuilder unknown(7);
    unknown.firmware(9);
    receive(unknown);
    ctx.decoder.decoder_typ = 7;
    view = MainListView{};
    EXPECT_FALSE(dekodiere_bild(ctx, view, link));
    EXPECT_TRUE(view.lines.isEmpty());
}

} // namespace
