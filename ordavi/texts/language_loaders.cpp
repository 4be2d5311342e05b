#include "texts/language_loaders.h"

#include "app/context.h"
#include "texts/captions.h"
#include "texts/language_files.h"

bool lade_sprache(Context& ctx, QMainWindow& form, int sprach_index)
{
    const QString prefix = languageFilePrefix(sprach_index);
    if (prefix.isEmpty())
        return false;
    loadLanguageFiles(ctx, prefix);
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
