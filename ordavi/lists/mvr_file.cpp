#include "lists/mvr_file.h"

#include "formats/number_text.h"
#include "formats/step_list_header.h"

#include <QRegularExpression>
#include <cmath>

namespace {

MvrRead refused(const QString& path, int line, FileFault fault)
{
    return MvrRead{std::nullopt, FileProblem{path, fault, line}};
}

// The digits behind the first "*" of the header; none without "*", -1 when no digit follows.
std::optional<int> headerFirmware(const QString& header)
{
    const int star = int(header.indexOf(QLatin1Char('*')));
    if (star < 0)
        return std::nullopt;
    int end = star + 1;
    while (end < header.size() && header.at(end).isDigit() && header.at(end).unicode() < 0x80)
        ++end;
    bool ok = false;
    const int value = header.mid(star + 1, end - star - 1).toInt(&ok);
    return ok ? value : -1;
}

std::optional<int> lineNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The value field of a CV line: the text between its first and second ";"; none for a line
// without ";", which holds no CV.
std::optional<QString> valueField(const QString& line)
{
    const int first = int(line.indexOf(QLatin1Char(';')));
    if (first < 0)
        return std::nullopt;
    const int second = int(line.indexOf(QLatin1Char(';'), first + 1));
    return line.mid(first + 1, second < 0 ? -1 : second - first - 1);
}

// Whether CV `cv` of a saved list can hold `value`, a number: what the program puts there is a
// byte (0 to 255) as a whole number, except CV99, which its decoders show as (152 - byte) / 2 in
// halves down to -51.5 (a write or a list puts up to 255 there), and the speed table of an MV07 or
// MV08 with firmware 4, whose steps CV70 to CV97 are 16-bit values scaled to step 28, up to 32767.
// `scaledSpeedTable`: the list may hold such a table.
bool cvCanHold(int cv, const QString& value, bool scaledSpeedTable)
{
    if (cv == 99) {
        bool ok = false;
        const double twice =
            2 * QString(value).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        return ok && twice == std::trunc(twice) && twice >= -103 && twice <= 510;
    }
    static const QRegularExpression wholeNumber(QStringLiteral("^ *([0-9]+) *$"));
    const QRegularExpressionMatch match = wholeNumber.match(value);
    const int highest = scaledSpeedTable && cv >= 70 && cv <= 97 ? kHighestStoredNumber : 255;
    return match.hasMatch() && match.captured(1).toLongLong() <= highest;
}

// A file whose CV lines hold no CV, or a value that is no number, is no CV list: its text would
// reach the decoder as 0. A value its CV never holds would be cut to fit a write frame, or never
// sent. The problem names the line (line n holds CV n - 1); none when the rows are a list's.
std::optional<FileProblem> cvRowProblem(const QStringList& lines, int firstLine, int lastLine,
                                        bool scaledSpeedTable, const QString& path)
{
    bool anyRow = false;
    for (int n = firstLine; n <= lastLine; ++n) {
        const auto value = valueField(lines[n - 1]);
        if (!value)
            continue;
        if (!value->isEmpty() && !holdsCvValue(*value))
            return FileProblem{path, FileFault::CvValueNotNumber, n};
        if (!value->isEmpty() && !cvCanHold(n - 1, *value, scaledSpeedTable))
            return FileProblem{path, FileFault::CvValueNotHeld, n};
        anyRow = true;
    }
    if (!anyRow)
        return FileProblem{path, FileFault::NoCvLines, lastLine + 1};
    return std::nullopt;
}

// The lines of a saved list's text. Its lines end with CR LF (or LF); a CR that ends no line
// there is a stray character of its line, read as a blank, so that the CVs behind it stay on
// their rows and a save writes the line whole. Only a text without any LF ends lines with a CR.
QStringList listLines(const QString& text)
{
    const bool crEndsLines = !text.contains(QLatin1Char('\n'));
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool crLf = c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n');
        if (c == QLatin1Char('\n') || crLf || (c == QLatin1Char('\r') && crEndsLines)) {
            lines << line;
            line.clear();
            if (crLf)
                ++i;
        } else {
            line += c == QLatin1Char('\r') ? QChar(u' ') : c;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

MvrProcessor processorOf(const QString& line)
{
    if (line == QLatin1String("ATmega168"))
        return MvrProcessor::ATmega168;
    if (line == QLatin1String("ATmega328"))
        return MvrProcessor::ATmega328;
    return MvrProcessor::Other;
}

} // namespace

QString mvrEndOfCvs()
{
    return QStringLiteral("Ende CV");
}

bool isEndOfCvs(const QString& line)
{
    if (!line.startsWith(mvrEndOfCvs()))
        return false;
    for (qsizetype i = mvrEndOfCvs().size(); i < line.size(); ++i) {
        if (line[i] != QLatin1Char(' ') && line[i] != QLatin1Char('\t'))
            return false;
    }
    return true;
}

int endOfCvsLine(const QStringList& lines, int from)
{
    for (int n = qMax(from, 1); n <= lines.size(); ++n) {
        if (isEndOfCvs(lines[n - 1]))
            return n;
    }
    return 0;
}

QString mvrEndOfFile()
{
    return QStringLiteral("Ende FS");
}

QString mvrFirmwareLine()
{
    return QStringLiteral("Firmware_Version: ");
}

QString mvrXtIdentity()
{
    return QStringLiteral("RI05-ZO");
}

MvrRead readMvr(const QStringList& lines, const QString& path, std::optional<int> familyWithoutTrailer)
{
    const int count = int(lines.size());
    if (count > kMvrMaxLines)
        return refused(path, kMvrMaxLines + 1, FileFault::MoreThan550Lines);
    MvrFile file;
    file.lines = lines;
    const auto line = [&](int n) { return n >= 1 && n <= count ? lines[n - 1] : QString(); };

    // A speed-step or brake list holds lines of a CV number and a value too, but of 28 or 4 CVs by
    // their number: read as a saved list, its lines would stand for CV1 on.
    if (isStepListHeader(line(1)))
        return refused(path, 1, FileFault::StepOrBrakeList);
    file.firmware = headerFirmware(line(1));
    if (file.firmware == -1)
        return refused(path, 1, FileFault::NoFirmwareNumber);

    // A file with the line "Ende CV" has a trailer whatever its length: a save writes one behind
    // the rows of a short list too, and its lines are never CV rows.
    const int endOfCvs = endOfCvsLine(lines);
    if (endOfCvs == 0) {
        if (count > kMvrLinesWithoutTrailer)
            return refused(path, count + 1, FileFault::NoEndOfCvs);
        file.cv_anzahl = count;
    } else {
        file.cv_anzahl = qMax(0, endOfCvs - 2);
        if (file.cv_anzahl > kMvrMaxRows)
            return refused(path, kMvrMaxRows + 2, FileFault::MoreThan256Cvs);
    }
    const int lastCvLine = qMin(count, file.cv_anzahl + 1);
    for (int n = 2; n <= lastCvLine; ++n) {
        if (lines[n - 1].count(QLatin1Char(';')) >= kMvrMaxFields)
            return refused(path, n, FileFault::MoreThan16Fields);
    }
    // Only an MV07 or MV08 reads a scaled speed table.
    const std::optional<int> family = endOfCvs == 0 ? familyWithoutTrailer : lineNumber(line(endOfCvs + 6));
    const bool anyFamily = endOfCvs == 0 && !familyWithoutTrailer;
    const bool scaledSpeedTable = anyFamily || family == 7 || family == 8;
    if (auto problem = cvRowProblem(lines, 2, lastCvLine, scaledSpeedTable, path))
        return MvrRead{std::nullopt, std::move(*problem)};
    if (endOfCvs == 0)
        return MvrRead{std::move(file), {}};

    const int j = endOfCvs;
    MvrTrailer trailer;
    trailer.ident_wert59 = line(j + 1);
    trailer.ident_text1 = line(j + 2);
    trailer.ident_text2 = line(j + 3);
    trailer.ident_text3 = line(j + 4);
    trailer.ident_text4 = line(j + 5);
    const auto typ = lineNumber(line(j + 6));
    if (!typ)
        return refused(path, qMin(j + 6, count + 1), FileFault::FamilyNotNumber);
    trailer.decoder_typ = *typ;
    trailer.processor = processorOf(line(j + 7));
    const auto version = lineNumber(line(j + 8));
    if (!version)
        return refused(path, qMin(j + 8, count + 1), FileFault::ListVersionNotNumber);
    trailer.listen_version = *version;
    if (trailer.decoder_typ < 80) {
        trailer.decoder_version = line(j + 9);
        trailer.kennung_vorher = line(j + 10);
    } else {
        trailer.kennung_vorher = line(j + 9);
    }
    file.trailer = trailer;
    return MvrRead{std::move(file), {}};
}

MvrRead readMvrFile(const QString& path, std::optional<int> familyWithoutTrailer)
{
    const FileRead<QString> text = readFileText(path);
    if (!text)
        return MvrRead{std::nullopt, text.problem()};
    return readMvr(listLines(*text), path, familyWithoutTrailer);
}

bool holdsXtIdentity(const MvrFile& file)
{
    for (int n = int(file.lines.size()); n >= 2; --n) {
        if (file.lines[n - 1].contains(mvrXtIdentity()))
            return true;
    }
    return false;
}
