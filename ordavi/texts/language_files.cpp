/*
 * Maps a language number to its file prefix and loads that language's three text files into the
 * context's tables. The files are read one after another. A file that cannot be read stores
 * language 1, shows a fixed English message and ends the program. Files loaded before it stay in
 * their tables, and files after it are never read.
 */
#include "texts/language_files.h"

#include "app/context.h"
#include "platform/program_exit.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/ui.h"

QString languageFilePrefix(int sprach_index)
{
    switch (sprach_index) {
    case 1:
        return QStringLiteral("Deutsch");
    case 2:
        return QStringLiteral("Dutch");
    case 3:
        return QStringLiteral("English");
    case 4:
        return QStringLiteral("Spanisch");
    case 5:
        return QStringLiteral("Franz");
    default:
        return {};
    }
}

QString missingLanguageFileMessage(const QString& fileName)
{
    // The text is fixed English because the language files themselves are what failed.
    return QStringLiteral("File [") + fileName +
           QStringLiteral("] not available !\r\nSet language to German.\r\n\r\nProgram will be closed");
}

namespace {
QStringList readOrEnd(Context& ctx, const QString& folder, const QString& fileName)
{
    // An empty file still counts as read; only a failed read takes the path below.
    if (const auto lines = readTextLines(findFileNoCase(folder, fileName)))
        return *lines;
    ctx.settings.setValue(QStringLiteral("Language"), QStringLiteral("1"));
    ctx.texts.meldung = missingLanguageFileMessage(fileName);
    ctx.ui.message(ctx.texts.meldung);
    // endProgramNow does not return (the tests see it throw ProgramEnded), so the caller never
    // receives a list.
    endProgramNow();
}
} // namespace

void loadLanguageFiles(Context& ctx, const QString& prefix, const QString& folder)
{
    // The order matters: a missing menu file leaves the messages already loaded and the captions
    // untouched.
    fillEntries(ctx.texts.texte_var, readOrEnd(ctx, folder, prefix + QStringLiteral("_var.txt")));
    fillEntries(ctx.texts.texte_mnu, readOrEnd(ctx, folder, prefix + QStringLiteral("_mnu.txt")));
    fillEntries(ctx.texts.texte_cap, readOrEnd(ctx, folder, prefix + QStringLiteral("_cap.txt")));
}
