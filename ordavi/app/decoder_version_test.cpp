#include "app/context.h"
#include "app/decoder_version.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A saved list's name of the layout gives the layout found for it, named in the language loaded
// (also a name of another language's); a name that names none is kept as the list stored it. A
// change of language renames a layout, never a name that named none.
TEST(DecoderVersion, ATrailersNameGivesTheLayoutWhichTheNextLanguageNamesAnew)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    Context ctx(ui, settings);
    const auto language = [&ctx](const char* layout172, const char* layout184) {
        ctx.texts.texte_var[298] = QStringLiteral("0298") + QLatin1String(layout172);
        ctx.texts.texte_var[299] = QStringLiteral("0299") + QLatin1String(layout184);
    };
    const struct
    {
        const char* name;
        int layout;
        const char* taken;
        const char* renamed;
    } cases[] = {
        {"Layout B", 299, "Layout B", "Disposition B"},
        {"Layout A", 298, "Layout A", "Disposition A"},
        {"Indeling A", 298, "Layout A", "Disposition A"},
        {"Layout C", 0, "Layout C", "Layout C"},
        {"", 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        language("Layout A", "Layout B");
        takeDecoderVersionName(ctx, QLatin1String(c.name), c.layout);
        EXPECT_EQ(ctx.decoder.versionMessage, c.layout);
        EXPECT_EQ(ctx.decoder.decoder_version, QLatin1String(c.taken));

        language("Disposition A", "Disposition B");
        nameDecoderVersionAgain(ctx);
        EXPECT_EQ(ctx.decoder.versionMessage, c.layout);
        EXPECT_EQ(ctx.decoder.decoder_version, QLatin1String(c.renamed));
    }
}

} // namespace
