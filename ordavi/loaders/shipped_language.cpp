/*
 * Converts between a German file name and its language form by inserting or removing the
 * Underscore language suffix just before a case-insensitive ".txt" ending.
 */
#include "loaders/shipped_language.h"

#include "platform/program_folder.h"
#include "texts/language_suffix.h"

#include <QFileInfo>

namespace {

const QString kEnding = QStringLiteral(".txt");

} // namespace

QString inLanguageWhereShipped(const QString& germanName, int sprach_index)
{
    const QString suffix = languageSuffix(LanguageForm::Underscore, sprach_index);
    // An empty suffix, or a name without ".txt", returns the German name without looking at the
    // folder.
    if (suffix.isEmpty() || !germanName.endsWith(kEnding, Qt::CaseInsensitive))
        return germanName;
    const QString named = germanName.chopped(kEnding.size()) + suffix + kEnding;
    return QFileInfo::exists(programFile(named)) ? named : germanName;
}

QString germanNameOf(const QString& name)
{
    if (!name.endsWith(kEnding, Qt::CaseInsensitive))
        return name;
    const QString stem = name.chopped(kEnding.size());
    // Tries each language index from 2 upward while isFileLanguage agrees. The first suffix that
    // the stem ends with is removed.
    for (int language = 2; isFileLanguage(language); ++language) {
        const QString suffix = languageSuffix(LanguageForm::Underscore, language);
        if (stem.endsWith(suffix))
            return stem.chopped(suffix.size()) + kEnding;
    }
    return name;
}
