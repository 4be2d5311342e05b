/*
 * Checks every telegram builder byte for byte against hand-computed frames, and checks the length
 * guard of stk500Telegram. The builders write into a Context, so a real one is made over a
 * scripted UI and a settings file in a temporary directory.
 */
#include "app/context.h"
#include "link/protocol.h"
#include "link/stk500.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using Protocol::bytes;

namespace {

// Element 1 and the last element are places only: 99 stands where the builders must not look.
struct Case
{
    void (*builder)(Context&, const QList<int>&, int);
    QList<int> vorlage;
    int folge;
    QByteArray telegram;
};

TEST(Stk500Telegrams, EachBuilderGivesItsFrameByteForByte)
{
    // Sequence numbers run up to 255 to exercise the byte cast. The second case has the same body
    // as the first with sequence 2, giving checksum 23 instead of 20. The 20-byte case has 19
    // elements and no checksum place at all.
    const Case cases[] = {
        {telegramm_7, {27, 99, 0, 1, 14, 0x01, 99}, 1, bytes({27, 1, 0, 1, 14, 1, 20})},
        {telegramm_7, {27, 0, 0, 1, 14, 0x01, 0}, 2, bytes({27, 2, 0, 1, 14, 1, 23})},
        {telegramm_9, {27, 99, 0, 3, 14, 0x11, 1, 1, 99}, 5, bytes({27, 5, 0, 3, 14, 17, 1, 1, 2})},
        {telegramm_12,
         {27, 99, 0, 6, 14, 0x1B, 4, 0x30, 0, 0, 0, 99},
         9,
         bytes({27, 9, 0, 6, 14, 27, 4, 48, 0, 0, 0, 53})},
        {telegramm_13,
         {27, 99, 0, 7, 14, 0x12, 10, 1, 0xAC, 0x80, 0, 0, 99},
         200,
         bytes({27, 200, 0, 7, 14, 18, 10, 1, 172, 128, 0, 0, 239})},
        {telegramm_18,
         {27, 99, 0, 12, 14, 0x10, 200, 100, 25, 32, 0, 0x53, 3, 0xAC, 0x53, 0, 0, 99},
         255,
         bytes({27, 255, 0, 12, 14, 16, 200, 100, 25, 32, 0, 83, 3, 172, 83, 0, 0, 204})},
        {telegramm_20,
         {27, 99, 0, 14, 14, 0x15, 0, 4, 0xC1, 10, 0xC1, 0xC0, 0xA0, 0xFF, 0xFF, 1, 2, 3, 4},
         17,
         bytes({27, 17, 0, 14, 14, 21, 0, 4, 193, 10, 193, 192, 160, 255, 255, 1, 2, 3, 4, 117})},
    };
    QTemporaryDir dir;
    ScriptedUi ui;
    // The settings file is placed in the temporary directory, so the test leaves no file behind.
    SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
    Context ctx(ui, settings);
    for (const Case& c : cases) {
        c.builder(ctx, c.vorlage, c.folge);
        EXPECT_EQ(ctx.link.sende_puffer, c.telegram) << "length " << c.telegram.size();
    }
}

TEST(Stk500Telegrams, ShortTemplateGivesNoTelegram)
{
    // Five elements fall short of the six that a 7-byte telegram needs.
    EXPECT_TRUE(stk500Telegram({27, 0, 0, 1, 14}, 1, 7).isEmpty());
    EXPECT_EQ(stk500Telegram({27, 0, 0, 1, 14, 1}, 1, 7).size(), 7) << "the checksum place may be missing";
}

} // namespace
