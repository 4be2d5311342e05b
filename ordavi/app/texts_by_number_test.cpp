#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TextsByNumber, TakeTheEntryBehindItsPrefixAndCaptionsUpToTheTab)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    ctx.texte_var[12] = QStringLiteral("012 Schnittstelle");
    ctx.texte_cap[5] = QStringLiteral("005 COM übernehmen\tButton");
    ctx.texte_cap[6] = QStringLiteral("006 Ohne Tab");
    ctx.texte_cap[7] = QStringLiteral("07");

    EXPECT_EQ(messageText(ctx, 12), QStringLiteral("Schnittstelle"));
    EXPECT_EQ(captionText(ctx, 5), QStringLiteral("COM übernehmen"));
    EXPECT_EQ(captionText(ctx, 6), QStringLiteral("Ohne Tab"));
    EXPECT_TRUE(captionText(ctx, 7).isEmpty());
    // Numbers outside the tables read as empty texts rather than failing.
    EXPECT_TRUE(messageText(ctx, -1).isEmpty());
    EXPECT_TRUE(messageText(ctx, 1001).isEmpty());
    EXPECT_TRUE(captionText(ctx, 1001).isEmpty());
}

} // namespace
