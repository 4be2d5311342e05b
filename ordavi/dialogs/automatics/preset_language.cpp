/*
 * Turns a German .txt file name into the one for the selected language by inserting the language
 * suffix before the ending. It does so only when that file exists in the program folder, and
 * otherwise returns the German name.
 */
#include "dialogs/automatics/preset_language.h"

#include "platform/program_folder.h"
#include "texts/language_suffix.h"

#include <QFileInfo>

QString inLanguageWhereShipped(const QString& germanName, int sprach_index)
{
    const QString ending = QStringLiteral(".txt");
    const QString suffix = languageSuffix(LanguageForm::Underscore, sprach_index);
    if (suffix.isEmpty() || !germanName.endsWith(ending, Qt::CaseInsensitive))
        return germanName;
    // The ending is always appended as lowercase ".txt", even when the German name ends in ".TXT".
    const QString named = germanName.chopped(ending.size()) + suffix + ending;
    return QFileInfo::exists(programFile(named)) ? named : germanName;
}
