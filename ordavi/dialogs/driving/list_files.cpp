/*
 * Reads and builds the line format of the speed-step and brake list files. parseListEntries checks
 * a file's lines one by one and collects the entries to apply, stopping at the first fault with
 * its line number. listFileLines builds the data lines a save writes, in the CV order that listCvs
 * gives.
 */
#include "dialogs/driving/list_files.h"

#include "app/context.h"
#include "formats/number_text.h"

#include <cmath>

namespace {

constexpr int kMostDataLines = 28;

int appliedEntries(ListKind kind)
{
    return kind == ListKind::Steps ? 28 : 4;
}

bool settable(ListKind kind, int cv)
{
    return kind == ListKind::Steps ? cv >= 10 && cv <= 99 : cv >= 48 && cv <= 54;
}

// The value field: the text between the last ";" and the one before it, or before the only ";".
std::optional<QString> valueField(const QString& line)
{
    const qsizetype last = line.lastIndexOf(QLatin1Char(';'));
    if (last < 0)
        return std::nullopt;
    // With the ';' at position 0 there is none before it, and QString::lastIndexOf with -1 would
    // search from the end and find the same ';' again, so -1 is set directly: "48;5;" gives "5",
    // while "48;5" gives "48".
    const qsizetype before = last == 0 ? -1 : line.lastIndexOf(QLatin1Char(';'), last - 1);
    return line.mid(before + 1, last - before - 1);
}

} // namespace

QList<int> listCvs(ListKind kind)
{
    QList<int> cvs;
    if (kind == ListKind::Brakes)
        return {48, 52, 53, 54};
    for (int cv = 97; cv >= 70; --cv)
        cvs << cv;
    return cvs;
}

FileRead<QList<ListEntry>> parseListEntries(ListKind kind, const QString& path, const QStringList& lines)
{
    const auto fault = [&path](int line, FileFault reason) { return FileProblem{path, reason, line}; };
    if (lines.isEmpty())
        return fault(1, FileFault::EmptyFile);
    // The header plus 28 data lines is the most allowed; a longer file is refused at its first
    // surplus line, kMostDataLines + 2 = 30.
    if (lines.size() - 1 > kMostDataLines)
        return fault(kMostDataLines + 2, FileFault::MoreThan28DataLines);
    QList<ListEntry> entries;
    for (int n = 1; n <= appliedEntries(kind); ++n) {
        const int line = n + 1;
        if (n >= lines.size() || lines[n].isEmpty())
            return fault(line, FileFault::DataLineMissing);
        const QString& text = lines[n];
        // Only the first two characters are read as the CV number.
        const std::optional<int> cv = wholeNumber(text.left(2), 0, 255);
        if (!cv)
            return fault(line, FileFault::NoCvNumber);
        // A CV the list may not set is skipped without its value field being looked at.
        if (!settable(kind, *cv))
            continue;
        const std::optional<QString> field = valueField(text);
        if (!field)
            return fault(line, FileFault::NoSemicolon);
        const std::optional<int> value = wholeNumber(*field, 0, 255);
        if (!value)
            return fault(line, FileFault::ValueNotByte);
        entries << ListEntry{*cv, *value, line};
    }
    return entries;
}

QStringList listFileLines(const Context& ctx, ListKind kind)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    QStringList lines;
    for (const int cv : listCvs(kind)) {
        // The description is the fourth ';' field of the line at index cv + 1 of listen_zeilen:
        // "48;58;0;Beschreibung 48;0 - 255" gives "Beschreibung 48".
        const QString description = ctx.editor.listen_zeilen[cv + 1].section(QLatin1Char(';'), 3, 3);
        lines << table(cv, 1) + QLatin1Char(';') + table(cv, 2) + QLatin1Char(';') + description;
    }
    return lines;
}
