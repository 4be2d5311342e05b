#include "image/decoder_fixture.h"
#include "image/dispatch.h"

namespace {

struct Dispatch : DecoderFixture
{
    bool ramRead = false;
    AkkuLink link{[this] { ramRead = true; }, [](int, int) {}};
};

// A text that only one decoder lists, whatever the image holds; lines are joined by "|" (the
// 512-byte decoder's reset table follows its CV139 line).
const char* const kAlt = "|CV139 = 0| |T303|";
const char* const kTrailer = "CV140 = ---";
const char* const kMv0708 = " [2022]";
const char* const kAkku = "   || ";
const char* const kFw4 = "T412  1 = ";
const char* const kFw6 = "T845 = ";
const char* const kXt = "-XT";

bool lists(const QStringList& lines, const char* text)
{
    return (QLatin1Char('|') + lines.join(QLatin1Char('|')) + QLatin1Char('|')).contains(QLatin1String(text));
}

TEST_F(Dispatch, ChoosesTheDecoderByFamilyAndFirmware)
{
    struct Case
    {
        int typ, firmware, byte62;
        const char* decoder;
        bool ram;
    };
    const Case cases[] = {
        {0, 0, 0, kAlt, false},    {6, 3, 0, kAlt, false},    {57, 0, 0, kTrailer, false},
        {7, 0, 0, kMv0708, false}, {8, 3, 0, kMv0708, false}, {7, 7, 0, kMv0708, false},
        {7, 2, 32, kAkku, true},   {8, 5, 0, kAkku, true},    {7, 8, 0, kAkku, true},
        {8, 4, 0, kFw4, false},    {7, 6, 0, kFw6, false},    {80, 0, 0, kXt, false},
        {81, 0, 0, kXt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + "/" + std::to_string(c.firmware));
        ImageBuilder image(c.typ);
        if (c.ram)
            image.fillPattern(); // readings that need no warning
        image.kennung("A", "B", "C", "D");
        if (c.typ < 80)
            image.firmware(c.firmware).byte(62, c.byte62);
        else
            image.byte(479, c.firmware);
        receive(image);
        ctx.decoder.decoder_typ = c.typ;
        view = MainListView{};
        ramRead = false;
        EXPECT_TRUE(dekodiere_bild(ctx, view, link));
        for (const char* other : {kAlt, kTrailer, kMv0708, kAkku, kFw4, kFw6, kXt})
            EXPECT_EQ(lists(view.lines, other), other == c.decoder) << other;
        EXPECT_EQ(ramRead, c.ram);
        EXPECT_EQ(view.menus.count(QStringLiteral("mnu_RAM")), c.typ < 80 && c.firmware == 7 ? 1u : 0u);
        if (c.typ >= 80) {
            EXPECT_EQ(view.menus[QStringLiteral("mnu_Receiver")].visible, c.typ == 80);
        }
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
