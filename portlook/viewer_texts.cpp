/*
 * Fills a ViewerTexts from the language tables. The language number chooses a file prefix;
 * captions come from its _cap table and messages from its _var table, and each field takes the
 * entry at a fixed number. If either table cannot be read, every default is kept.
 */
#include "viewer_texts.h"

#include "app/texts_by_number.h"
#include "platform/text_file.h"
#include "texts/language_files.h"

#include <QDir>
#include <optional>

namespace {

// Entry n of a table read from its file: line n.
QString entry(const QStringList& table, int n)
{
    // Entries count from 1, so entry 352 is index 351; an entry past the end gives an empty
    // string.
    return table.value(n - 1);
}

} // namespace

ViewerTexts viewerTextsFor(const QString& language, const QString& folder)
{
    ViewerTexts texts;
    const QString prefix = languageFilePrefix(language.trimmed().toInt());
    // A language without a prefix, such as an unset one, which toInt turns into 0, keeps the
    // German words.
    if (prefix.isEmpty())
        return texts;
    const std::optional<QStringList> messages =
        readTextLines(findFileNoCase(folder, prefix + QStringLiteral("_var.txt")));
    const std::optional<QStringList> captions =
        readTextLines(findFileNoCase(folder, prefix + QStringLiteral("_cap.txt")));
    // Both tables must be read; otherwise none of the words change, so the window never mixes two
    // languages.
    if (!messages || !captions)
        return texts;
    const auto caption = [&](int n) { return captionOfEntry(entry(*captions, n)); };
    const auto message = [&](int n) { return messageOfEntry(entry(*messages, n)); };
    texts.portLabel = caption(352);
    texts.start = caption(353);
    texts.stop = caption(354);
    texts.clearList = caption(355);
    texts.vehicleNumber = message(833);
    texts.vehicleClass = message(834);
    texts.lightControl = message(835);
    texts.connection = message(836);
    texts.connected = message(837);
    texts.notConnected = message(838);
    return texts;
}
