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

// Every decoder of a read names the memory layout by the sum of image bytes 1 and 2, the top speed
// step and the byte after it (184: the newer layout, message text 299; any other sum, also one of
// 184 modulo 256: text 298). A receiver module's bytes 1 and 2 are its CV100 and CV101 and mark
// no layout.
TEST_F(Dispatch, EveryDecoderNamesTheLayoutByItsFirstSpeedStepPair)
{
    struct Case
    {
        int typ, firmware, byte1, byte2;
        const char* version;
    };
    const Case cases[] = {
        {1, 0, 163, 21, "T299"},
        {1, 0, 100, 84, "T299"},
        {1, 0, 0, 184, "T299"},
        {1, 0, 163, 9, "T298"},
        {1, 0, 255, 9, "T298"},
        {1, 0, 220, 220, "T298"},
        {57, 0, 92, 92, "T299"},
        {7, 3, 100, 84, "T299"},
        {8, 3, 100, 9, "T298"},
        {8, 4, 180, 4, "T299"},
        {7, 6, 100, 72, "T298"},
        {7, 5, 10, 174, "T299"},
        {80, 0, 163, 21, "T298"},
        {81, 0, 100, 84, "T298"},
        // A newer decoder at step 175; an older one whose top step was set beyond its scale of 168 to
        // 175 looks the same.
        {1, 0, 175, 9, "T299"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + "/" + std::to_string(c.firmware) + " bytes " +
                     std::to_string(c.byte1) + ", " + std::to_string(c.byte2));
        ImageBuilder image(c.typ);
        image.fillPattern().kennung("A", "B", "C", "D").byte(1, c.byte1).byte(2, c.byte2);
        if (c.typ < 80)
            image.firmware(c.firmware);
        else
            image.byte(479, c.firmware);
        receive(image);
        ctx.decoder.decoder_typ = c.typ;
        ctx.decoder.decoder_version.clear();
        view = MainListView{};
        ASSERT_TRUE(dekodiere_bild(ctx, view, link));
        EXPECT_EQ(ctx.decoder.decoder_version, QLatin1String(c.version));
    }
}

} // namespace
