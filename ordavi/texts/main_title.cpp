/*
 * Builds the main window's four fixed titles from a caption table. After a language change it
 * finds which title is showing by comparing it with each title built from the old table, then
 * rebuilds that title from the new table.
 */
#include "texts/main_title.h"

#include "app/texts_by_number.h"

#include <array>

namespace {
constexpr std::array kTitles{MainTitle::Start, MainTitle::DecoderRead, MainTitle::ModuleRead,
                             MainTitle::StandardList};

QString caption(const CaptionTable& captions, int n)
{
    return captionOfEntry(captions[n]);
}
} // namespace

QString mainTitle(const CaptionTable& captions, MainTitle title)
{
    switch (title) {
    case MainTitle::Start:
        return QStringLiteral("R07_30   ") + caption(captions, 872);
    case MainTitle::DecoderRead:
        return caption(captions, 899);
    case MainTitle::ModuleRead:
        return caption(captions, 890);
    case MainTitle::StandardList:
        return QStringLiteral("R07_30") + caption(captions, 889);
    }
    return {};
}

QString mainTitle(const Context& ctx, MainTitle title)
{
    return mainTitle(ctx.texts.texte_cap, title);
}

QString titleAfterLanguageChange(const Context& ctx, const QString& title, const CaptionTable& before)
{
    // The first kind in kTitles whose old wording matches the shown title decides which title is
    // rebuilt.
    for (const MainTitle kind : kTitles) {
        if (title == mainTitle(before, kind))
            return mainTitle(ctx, kind);
    }
    return title;
}
