#include "texts/language_loaders.h"

#include "app/context.h"
#include "platform/qt_translations.h"
#include "texts/captions.h"
#include "texts/language_files.h"

namespace {
// The language of Qt's own catalogues for a sprach_index of 1 to 5.
QString qtLanguageOf(int sprach_index)
{
    static const char* const codes[] = {"de", "nl", "en", "es", "fr"};
    return QLatin1String(codes[sprach_index - 1]);
}
} // namespace

bool lade_sprache(Context& ctx, QMainWindow& form, int sprach_index)
{
    const QString prefix = languageFilePrefix(sprach_index);
    if (prefix.isEmpty())
        return false;
    loadLanguageFiles(ctx, prefix);
    // Message boxes and the file and print dialogs bring Qt's words along; they follow the tables.
    useQtLanguage(qtLanguageOf(sprach_index));
    setze_captions(ctx, form);
    if (ctx.editor.start_phase == 0)
        setze_menu_texte(ctx, form);
    return true;
}

void lade_sprache_deutsch(Context& ctx, QMainWindow& form)
{
    lade_sprache(ctx, form, 1);
}

void lade_sprache_dutch(Context& ctx, QMainWindow& form)
{
    lade_sprache(ctx, form, 2);
}

void lade_sprache_english(Context& ctx, QMainWindow& form)
{
    lade_sprache(ctx, form, 3);
}

void lade_sprache_spanisch(Context& ctx, QMainWindow& form)
{
    lade_sprache(ctx, form, 4);
}

void lade_sprache_franz(Context& ctx, QMainWindow& form)
{
    lade_sprache(ctx, form, 5);
}
