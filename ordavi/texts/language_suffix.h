#pragma once

#include <QString>

// How a data file's name carries the user's language. The families grew their files at different
// times, so each group spells the suffix its own way.
enum class LanguageForm
{
    None,       // one file for all languages
    Underscore, // "_NL", "_EN", "_ES", "_FR" (vehicle explanation files, the lists before MV07, presets)
    Lower,      // "_nl", "_en", "_es", "_fr" (receiver files)
    Glued,      // "nl", "en", "es", "fr" with no separator (vehicle standard lists)
};

// Whether the data files know the language: 1 German, 2 Dutch, 3 English, 4 Spanish, 5 French.
bool isFileLanguage(int sprach_index);

// The suffix of a language in that form; German has none, and a language the files do not know
// gets none either.
QString languageSuffix(LanguageForm form, int sprach_index);
