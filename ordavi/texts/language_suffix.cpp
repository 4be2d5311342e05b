/*
 * Maps a language number to the suffix that one spelling of data-file names adds for that
 * language. German and any number outside 1 to 5 get an empty string.
 */
#include "texts/language_suffix.h"

#include <array>

bool isFileLanguage(int sprach_index)
{
    return sprach_index >= 1 && sprach_index <= 5;
}

QString languageSuffix(LanguageForm form, int sprach_index)
{
    static constexpr std::array<const char*, 5> underscore{"", "_NL", "_EN", "_ES", "_FR"};
    static constexpr std::array<const char*, 5> lower{"", "_nl", "_en", "_es", "_fr"};
    static constexpr std::array<const char*, 5> glued{"", "nl", "en", "es", "fr"};
    if (form == LanguageForm::None || !isFileLanguage(sprach_index))
        return {};
    const auto& suffixes = form == LanguageForm::Underscore ? underscore
                           : form == LanguageForm::Lower    ? lower
                                                            : glued;
    // The tables are indexed from zero, so language 3 reads index 2 and gives "_EN" in the
    // Underscore form.
    return QLatin1String(suffixes[std::size_t(sprach_index - 1)]);
}
