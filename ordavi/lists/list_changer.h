#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct Context;

// The list changer: the saved lists of CV_listen, and the model codes ("MV" and two characters)
// that the chosen ones record.

// The names of the saved lists (*.mvr, any letter case) in `folder`: files only, sorted without
// regard to letter case, as the window lists them.
QStringList savedListNames(const QString& folder);

// An entry of the collection: the file name padded with blanks to 50 characters (a longer name
// followed by two blanks), then the first four characters of the model line.
QString changerEntry(const QString& fileName, const QString& modelLine);

// What reading the chosen lists gave.
struct ChangerRead
{
    QStringList entries; // every model line of every chosen file, in order
    // Per listed name, the last entry its file gave, or the name itself when it gave none.
    QStringList listed;
    // The message about a file that could not be read; the read stopped there.
    std::optional<QString> failure;
    // True when the collected model codes are not all the same.
    bool disagree = false;
};

// Reads the files of `names` (positions in the list) that `chosen` marks, in list order.
ChangerRead readChosenLists(const Context& ctx, const QString& folder, const QStringList& names,
                            const QList<bool>& chosen);
