/*
 * Tests for the link helpers: the digit order and padding of bin_text, the case-sensitive first
 * hit of such_list_index and its miss value 999, and the timing of warte_sekunden while the event
 * loop runs a timer.
 */
#include "app/context.h"
#include "link/helpers.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(BinText, DigitsMostSignificantFirstAtLeastEight)
{
    const std::pair<double, const char*> cases[] = {
        {0, "00000000"},   {1, "00000001"},    {5, "00000101"},   {128, "10000000"},
        {255, "11111111"}, {256, "100000000"}, {5.7, "00000101"}, {-3, "00000000"},
    };
    for (const auto& [zahl, text] : cases)
        EXPECT_EQ(bin_text(zahl), QString::fromLatin1(text)) << zahl;
}

class ListSearch : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    ScriptedUi ui;
    // dir is declared before settings, so the temporary directory exists when the store's file
    // path is taken from it, and the file goes away with the fixture.
    SettingsStore settings{dir.filePath(QStringLiteral("s.ini"))};
    Context ctx{ui, settings};
};

TEST_F(ListSearch, FirstEntryWithThePrefixCaseSensitive)
{
    const QStringList busse{"Bus 1", "Bus 12", "Feuerwehr"};
    ctx.link.such_index = 7;
    EXPECT_EQ(such_list_index(ctx, busse, "bus 1"), 999);
    EXPECT_EQ(ctx.link.such_index, 7) << "a miss keeps the last hit";
    EXPECT_EQ(such_list_index(ctx, busse, "Bus 12"), 1);
    // "Bus 1" is a prefix of both first entries, and the first one, index 0, wins.
    EXPECT_EQ(such_list_index(ctx, busse, "Bus 1"), 0);
    EXPECT_EQ(ctx.link.such_index, 0);
    EXPECT_EQ(such_list_index(ctx, busse, "Feuerwehr 2"), 999) << "an entry shorter than the prefix";
    // An empty prefix matches every entry, so the first one is found; an empty list has nothing to
    // find.
    EXPECT_EQ(such_list_index(ctx, busse, ""), 0);
    EXPECT_EQ(such_list_index(ctx, {}, ""), 999);
}

TEST(WarteSekunden, WaitsWhileOtherHandlersRun)
{
    bool handled = false;
    // Bound to the test: a wait that runs no handler leaves no timer behind for a later test.
    QObject scope;
    // The timer fires 20 ms into the 100 ms wait, so it runs only if the wait keeps the event loop
    // turning.
    QTimer::singleShot(20, &scope, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    warte_sekunden(0.1);
    EXPECT_GE(clock.elapsed(), 100);
    // Upper bounds a busy machine keeps easily: they only catch a wait in the wrong unit.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(handled);

    clock.restart();
    // Zero and negative pauses return at once; the 1000 ms bound only catches a wait that really
    // runs.
    warte_sekunden(0);
    warte_sekunden(-1);
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace
