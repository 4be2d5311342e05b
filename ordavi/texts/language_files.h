#pragma once

#include "app/tables.h"
#include "platform/program_folder.h"

#include <QString>
#include <QStringList>
#include <algorithm>

struct Context;

// The first part of the three file names of a language: 1 "Deutsch", 2 "Dutch", 3 "English",
// 4 "Spanisch", 5 "Franz"; the empty text for any other number.
QString languageFilePrefix(int sprach_index);

// Line k of a language file becomes entry k of its table. Entry 0 is never written, entries past
// the last line keep their text, and lines beyond the table's last entry are dropped. Returns the
// number of entries replaced.
template <typename T, int Hi> int fillEntries(IndexedArray<T, 0, Hi>& table, const QStringList& lines)
{
    const int count = int(std::min<qsizetype>(lines.size(), Hi));
    for (int k = 1; k <= count; ++k)
        table[k] = lines[k - 1];
    return count;
}

// Reads "<prefix>_var.txt", "<prefix>_mnu.txt" and "<prefix>_cap.txt" from `folder`, in this
// order, into texte_var, texte_mnu and texte_cap. A file that cannot be read shows the fixed
// English message naming it and ends the program at once; German is stored as the language
// first, as the message says, so the next start does not fail on the same file.
void loadLanguageFiles(Context& ctx, const QString& prefix, const QString& folder = programFolder());

// The message for a language file that cannot be read.
QString missingLanguageFileMessage(const QString& fileName);
