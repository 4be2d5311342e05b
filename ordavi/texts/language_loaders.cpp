#include "texts/language_loaders.h"

#include "app/context.h"
#include "platform/qt_translations.h"
#include "texts/captions.h"
#include "texts/language_files.h"

#include <array>

namespace {
// The language of Qt's own catalogues for a sprach_index of 1 to 5.
QString qtLanguageOf(int sprach_index)
{
    static const char* const codes[] = {"de", "nl", "en", "es", "fr"};
    return QLatin1String(codes[sprach_index - 1]);
}

// What every language's load does, with its own files.
void loadLanguage(Context& ctx, QMainWindow& form, int sprach_index)
{
    loadLanguageFiles(ctx, languageFilePrefix(sprach_index));
    // Message boxes and the file and print dialogs bring Qt's words along; they follow the tables.
    useQtLanguage(qtLanguageOf(sprach_index));
    setze_captions(ctx, form);
    if (ctx.editor.start_phase == 0)
        setze_menu_texte(ctx, form);
}
} // namespace

void lade_sprache_deutsch(Context& ctx, QMainWindow& form)
{
    loadLanguage(ctx, form, 1);
}

void lade_sprache_dutch(Context& ctx, QMainWindow& form)
{
    loadLanguage(ctx, form, 2);
}

void lade_sprache_english(Context& ctx, QMainWindow& form)
{
    loadLanguage(ctx, form, 3);
}

void lade_sprache_spanisch(Context& ctx, QMainWindow& form)
{
    loadLanguage(ctx, form, 4);
}

void lade_sprache_franz(Context& ctx, QMainWindow& form)
{
    loadLanguage(ctx, form, 5);
}

bool lade_sprache(Context& ctx, QMainWindow& form, int sprach_index)
{
    using Loader = void (*)(Context&, QMainWindow&);
    static constexpr std::array<Loader, 5> loaders{lade_sprache_deutsch, lade_sprache_dutch,
                                                   lade_sprache_english, lade_sprache_spanisch,
                                                   lade_sprache_franz};
    if (sprach_index < 1 || sprach_index > int(loaders.size()))
        return false;
    loaders[std::size_t(sprach_index - 1)](ctx, form);
    return true;
}
