// The writing half of the saved list: the lines save_data puts into the file.
#include "app/context.h"
#include "formats/standard_list.h"
#include "lists/list_decoder.h"
#include "lists/mvr_file.h"

namespace {

// The list in memory was opened from a saved list whose CV lines end right before "Ende CV".
bool openedWithTrailer(const Context& ctx)
{
    const EditorState& editor = ctx.editor;
    const int index = editor.cv_anzahl + 2;
    return editor.savedList.opened && index <= ListLines::last && isEndOfCvs(editor.listen_zeilen[index]);
}

QString header(const Context& ctx)
{
    const QString first = ctx.editor.listen_zeilen[1];
    const int star = int(first.indexOf(QLatin1Char('*')));
    return (star < 0 ? first : first.left(star)) + QLatin1Char('*') +
           QString::number(ctx.decoder.firmware_nr);
}

// A table cell as one line of the file: a line break that the reader made of a "$" goes back.
QString fieldText(const QString& cell)
{
    return QString(cell).replace(QStringLiteral("\r\n"), QStringLiteral("$"));
}

// The main-list text of a battery decoder's CV167 to CV172, found by its label.
QString mainListText(const QStringList& mainList, int cv)
{
    const QString label = QStringLiteral("CV%1 = ").arg(cv);
    for (const QString& line : mainList) {
        if (line.startsWith(label))
            return QLatin1Char('*') + line;
    }
    return {};
}

bool batteryVariant(const Context& ctx)
{
    return ctx.decoder.firmware_nr == 5 || ctx.decoder.firmware_nr == 8;
}

QString processorLine(const Context& ctx)
{
    if (ctx.decoder.ist_atmega168)
        return QStringLiteral("ATmega168");
    if (ctx.decoder.ist_atmega328)
        return QStringLiteral("ATmega328");
    // Exactly one processor line in every file, so that every reader finds the lines after it.
    return QStringLiteral("ATmega?");
}

QString numberLine(int value)
{
    return QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
}

// The trailer records the decoder the table's values came from: the family of the read or list
// that filled the table, which a later write to a decoder of the same kind leaves as it is, and the
// identification of the decoder read, which no later identification replaces (the read-back of a
// write-all, a RAM read or a refused write name whatever answered them).
QStringList newTrailer(const Context& ctx)
{
    const DecoderState& d = ctx.decoder;
    const int family = tableDecoder(ctx);
    QStringList lines{mvrEndOfCvs(), d.ident_wert59, d.ident_text1, d.ident_text2, d.ident_text3};
    lines << signatureLine(ctx) << numberLine(family) << processorLine(ctx) << numberLine(d.listen_version);
    if (family < 80)
        lines << d.decoder_version << ctx.link.kennung_vorher;
    else
        lines << QStringLiteral("80");
    lines << QStringLiteral(" ")
          << mvrFirmwareLine() + QString::number(d.firmware_nr >= 4 ? d.firmware_nr : 0);
    return lines;
}

// The opened file's trailer from "Ende CV" up to its "Ende FS": the identity lines through the
// firmware line, empty ones included (a list saved before any read has empty identity texts), then
// the speed tables of a battery list. A file without "Ende FS" ends at its last line.
QStringList keptTrailer(const Context& ctx)
{
    const ListLines& stored = ctx.editor.listen_zeilen;
    int end = ListLines::last;
    while (end > 0 && stored[end].isEmpty())
        --end;
    QStringList lines;
    for (int n = ctx.editor.cv_anzahl + 2; n <= end && stored[n] != mvrEndOfFile(); ++n)
        lines << stored[n];
    return lines;
}

// A battery decoder's computed speed tables: a blank line, then the main list from its first line
// containing "Berechnete" to its end.
QStringList speedTables(const QStringList& mainList)
{
    QStringList lines{QStringLiteral(" ")};
    for (int i = 0; i < mainList.size(); ++i) {
        if (mainList[i].contains(QLatin1String("Berechnete")))
            return lines + mainList.mid(i);
    }
    return lines;
}

} // namespace

QString cvLine(const QStringList& fields, const QString& listLine)
{
    const QChar separator = QLatin1Char(';');
    const int separators = int(listLine.count(separator));
    if (separators == 1 || separators == 2)
        return fields.mid(0, separators + 1).join(separator);
    const QString rest = separators == 0 ? listLine : listLine.section(separator, 3);
    return fields.join(separator) + separator + rest;
}

int savedRowCount(const Context& ctx)
{
    const DecoderState& d = ctx.decoder;
    // Every list in memory counts its CV rows, but an opened list without a trailer its lines.
    const int count = ctx.editor.cv_anzahl;
    int rows = count;
    if (ctx.editor.savedList.opened)
        rows = openedWithTrailer(ctx) ? count : count - 1;
    else if (d.decoder_typ >= 80 && d.listen_version >= 1)
        rows = 176;
    else if (d.decoder_typ < 80 && d.firmware_nr > 0 && d.byte80_option > 0)
        rows = 184;
    return qBound(0, rows, kMvrMaxRows);
}

QString signatureLine(const Context& ctx)
{
    const DecodingState& s = ctx.decoding;
    return s.signatur_teil1.toString() + QLatin1Char(' ') + s.signatur_teil3.toString() + QLatin1Char('.') +
           s.signatur_teil4.toString() + QLatin1Char('.') + s.signatur_teil2.toString() +
           QStringLiteral(" #") + s.signatur_teil5.toString() + s.signatur_teil6.toString() +
           QStringLiteral("  ") + s.signatur_rest;
}

QStringList savedListLines(const Context& ctx, const QStringList& mainList)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    const bool opened = ctx.editor.savedList.opened;
    const bool storedTexts = !opened && ctx.decoder.decoder_typ < 80 && batteryVariant(ctx);

    QStringList lines{header(ctx)};
    const int rows = savedRowCount(ctx);
    for (int r = 1; r <= rows; ++r) {
        QString line = cvLine({fieldText(table(r, 1)), fieldText(table(r, 2)), fieldText(table(r, 3))},
                              ctx.editor.listen_zeilen[r + 1]);
        if (storedTexts && r >= 167 && r <= 172)
            line += mainListText(mainList, r);
        lines << line;
    }
    // An opened list without trailer is saved without one unless it belongs to the decoder read: a
    // trailer would record an identity that neither the file nor a decoder gave.
    if (openedWithTrailer(ctx)) {
        lines << keptTrailer(ctx) << mvrEndOfFile();
    } else if (!opened || tableIsDecoderRead(ctx)) {
        lines << newTrailer(ctx);
        if (!opened && batteryVariant(ctx))
            lines << speedTables(mainList);
        lines << mvrEndOfFile();
    }
    // A decoder's identity texts are its raw bytes: a line break among them would split the line
    // and shift every trailer line behind it.
    for (QString& line : lines) {
        for (QChar& c : line) {
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        }
    }
    return lines;
}
