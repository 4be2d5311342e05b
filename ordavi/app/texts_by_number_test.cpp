/*
 * Checks how language-table entries are cut into captions and messages. It tests raw entry strings
 * and the numbered lookups on a Context built with a scripted UI and settings in a temporary
 * folder.
 */
#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TextsByNumber, EntriesAreCutAtTheFirstTabFromTheFifthCharacter)
{
    struct Case
    {
        const char* entry;
        const char* caption;
        const char* message;
    };
    // Each case gives an entry and its expected caption and message. The message keeps every tab,
    // while the caption stops at the first tab after the prefix. Entries of four characters or
    // fewer yield empty texts both ways.
    const Case cases[] = {
        {"0001Text\tcomment", "Text", "Text\tcomment"},
        {"0001\tcomment", "", "\tcomment"},
        {"\t001Text\tcomment", "Text", "Text\tcomment"}, // a tab in the prefix ends nothing
        {"0001Text", "Text", "Text"},                    // damaged entry without a tab
        {"0001", "", ""},
        {"00", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QString entry = QString::fromLatin1(c.entry);
        // Streaming the raw entry names the failing case in the test output.
        EXPECT_EQ(captionOfEntry(entry), QString::fromLatin1(c.caption)) << c.entry;
        EXPECT_EQ(messageOfEntry(entry), QString::fromLatin1(c.message)) << c.entry;
    }
}

TEST(TextsByNumber, TakeTheEntryBehindItsPrefixAndCaptionsUpToTheTab)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    // The prefix is four characters whatever they are, so the blank in "012 " is cut too and
    // "Schnittstelle" remains.
    ctx.texts.texte_var[12] = QStringLiteral("012 Schnittstelle");
    ctx.texts.texte_var[1000] = QStringLiteral("1000last");
    ctx.texts.texte_cap[5] = QStringLiteral("005 COM übernehmen\tButton");
    ctx.texts.texte_cap[6] = QStringLiteral("006 Ohne Tab");
    // An entry shorter than the prefix gives an empty caption rather than failing.
    ctx.texts.texte_cap[7] = QStringLiteral("07");
    ctx.texts.texte_mnu[500] = QStringLiteral("0500Menu\tx");

    EXPECT_EQ(messageText(ctx, 12), QStringLiteral("Schnittstelle"));
    // Number 1000 is read, while 1001 below is expected empty, marking where the message table's
    // lookups stop.
    EXPECT_EQ(messageText(ctx, 1000), QStringLiteral("last"));
    EXPECT_EQ(captionText(ctx, 5), QStringLiteral("COM übernehmen"));
    EXPECT_EQ(captionText(ctx, 6), QStringLiteral("Ohne Tab"));
    EXPECT_TRUE(captionText(ctx, 7).isEmpty());
    EXPECT_EQ(menuText(ctx, 500), QStringLiteral("Menu"));
    // Numbers outside the tables read as empty texts rather than failing.
    EXPECT_TRUE(messageText(ctx, -1).isEmpty());
    EXPECT_TRUE(messageText(ctx, 1001).isEmpty());
    EXPECT_TRUE(captionText(ctx, 1001).isEmpty());
    EXPECT_TRUE(captionText(ctx, -1).isEmpty());
    // The menu table reads 500 but gives empty for 501.
    EXPECT_TRUE(menuText(ctx, 501).isEmpty());
}

} // namespace
