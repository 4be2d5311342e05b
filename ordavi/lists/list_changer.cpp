/*
 * Finds the saved lists in a folder, formats their collection entries and reads the chosen files
 * for model lines. readChosenLists starts from the plain names and overwrites a name with
 * changerEntry for each model line its file holds. It compares the collected codes once all files
 * are read.
 */
#include "lists/list_changer.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

#include <QDir>
#include <algorithm>

namespace {

constexpr int kNameWidth = 50;

} // namespace

QStringList savedListNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("*.mvr")}, QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QString changerEntry(const QString& fileName, const QString& modelLine)
{
    // kurz.mvr (8 characters) gets 42 blanks to reach 50; a name of 50 characters or more is not
    // cut but followed by two blanks.
    const QString name =
        fileName.size() < kNameWidth ? fileName.leftJustified(kNameWidth) : fileName + QStringLiteral("  ");
    return name + modelLine.left(4);
}

ChangerRead readChosenLists(const Context& ctx, const QString& folder, const QStringList& names,
                            const QList<bool>& chosen)
{
    ChangerRead read;
    read.listed = names;
    QStringList codes;
    for (int i = 0; i < names.size(); ++i) {
        if (!chosen.value(i))
            continue;
        const QString path = childPath(folder, names[i]);
        const std::optional<QStringList> lines = readTextLines(path);
        if (!lines) {
            read.failure = messageText(ctx, 1) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                           messageText(ctx, 2) + QStringLiteral("\r\n") + names[i];
            // The loop stops at the first unreadable file; the entries of files before it stay.
            break;
        }
        for (const QString& line : *lines) {
            if (!line.startsWith(QLatin1String("MV")))
                continue;
            const QString entry = changerEntry(names[i], line);
            read.entries << entry;
            read.listed[i] = entry;
            codes << line.left(4);
        }
    }
    // Each code is compared with the first: MV08, MV07, MV09 disagree, while a single code never
    // does.
    read.disagree =
        !read.failure && codes.size() >= 2 &&
        std::any_of(codes.begin() + 1, codes.end(), [&](const QString& c) { return c != codes.first(); });
    return read;
}
