#include "lists/mvr_file.h"

#include "app/context.h"
#include "app/texts_by_number.h"

namespace {

const QString kBreak = QStringLiteral("\r\n");

MvrRead refused(const QString& path, int line, MvrFault fault, const QString& reason)
{
    return MvrRead{std::nullopt, MvrProblem{FileProblem{path, reason, line}, fault}};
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

MvrProcessor processorOf(const QString& line)
{
    if (line == QLatin1String("ATmega168"))
        return MvrProcessor::ATmega168;
    if (line == QLatin1String("ATmega328"))
        return MvrProcessor::ATmega328;
    return MvrProcessor::Other;
}

int reasonText(MvrFault fault)
{
    switch (fault) {
    case MvrFault::Unreadable:
        return 0;
    case MvrFault::TooManyLines:
        return 702;
    case MvrFault::TooManyRows:
        return 703;
    case MvrFault::TooManyFields:
        return 704;
    case MvrFault::NoEndOfCvs:
        return 705;
    case MvrFault::NoFirmwareNumber:
        return 706;
    case MvrFault::TypeNotNumber:
        return 707;
    case MvrFault::ListVersionNotNumber:
        return 708;
    }
    return 0;
}

} // namespace

QString mvrEndOfCvs()
{
    return QStringLiteral("Ende CV");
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

MvrRead readMvr(const QStringList& lines, const QString& path)
{
    const int count = int(lines.size());
    if (count > kMvrMaxLines)
        return refused(path, kMvrMaxLines + 1, MvrFault::TooManyLines,
                       QStringLiteral("more than %1 lines").arg(kMvrMaxLines));
    MvrFile file;
    file.lines = lines;
    const auto line = [&](int n) { return n >= 1 && n <= count ? lines[n - 1] : QString(); };

    file.firmware = headerFirmware(line(1));
    if (file.firmware == -1)
        return refused(path, 1, MvrFault::NoFirmwareNumber,
                       QStringLiteral("no firmware number behind \"*\""));

    int endOfCvs = 0;
    if (count <= kMvrLinesWithoutTrailer) {
        file.cv_anzahl = count;
    } else {
        endOfCvs = int(lines.indexOf(mvrEndOfCvs())) + 1;
        if (endOfCvs == 0)
            return refused(path, count + 1, MvrFault::NoEndOfCvs, QStringLiteral("no line \"Ende CV\""));
        file.cv_anzahl = qMax(0, endOfCvs - 2);
        if (file.cv_anzahl > kMvrMaxRows)
            return refused(path, kMvrMaxRows + 2, MvrFault::TooManyRows,
                           QStringLiteral("more than %1 CV lines").arg(kMvrMaxRows));
    }
    for (int n = 2; n <= qMin(count, file.cv_anzahl + 1); ++n) {
        if (lines[n - 1].count(QLatin1Char(';')) >= kMvrMaxFields)
            return refused(path, n, MvrFault::TooManyFields,
                           QStringLiteral("more than %1 fields").arg(kMvrMaxFields));
    }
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
        return refused(path, qMin(j + 6, count + 1), MvrFault::TypeNotNumber,
                       QStringLiteral("the family line holds no number"));
    trailer.decoder_typ = *typ;
    trailer.processor = processorOf(line(j + 7));
    const auto version = lineNumber(line(j + 8));
    if (!version)
        return refused(path, qMin(j + 8, count + 1), MvrFault::ListVersionNotNumber,
                       QStringLiteral("the list version line holds no number"));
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

MvrRead readMvrFile(const QString& path)
{
    const FileRead<QStringList> lines = readFileLines(path);
    if (!lines)
        return refused(path, 0, MvrFault::Unreadable, lines.problem().reason);
    return readMvr(*lines, path);
}

namespace {

QString problemMessage(const Context& ctx, const FileProblem& problem, const QString& reason)
{
    const QString file = messageText(ctx, 1) + QLatin1Char(' ') + problem.path + QLatin1Char(' ');
    if (problem.line == 0)
        return file + messageText(ctx, 2) + kBreak + problem.reason;
    return file + messageText(ctx, 700) + kBreak + messageText(ctx, 701) + QLatin1Char(' ') +
           QString::number(problem.line) + QStringLiteral(": ") + reason;
}

} // namespace

QString mvrProblemMessage(const Context& ctx, const MvrProblem& problem)
{
    return problemMessage(ctx, problem.where, messageText(ctx, reasonText(problem.fault)));
}

QString fileProblemMessage(const Context& ctx, const FileProblem& problem)
{
    return problemMessage(ctx, problem, problem.reason);
}

bool holdsXtIdentity(const MvrFile& file)
{
    for (int n = int(file.lines.size()); n >= 2; --n) {
        if (file.lines[n - 1].contains(mvrXtIdentity()))
            return true;
    }
    return false;
}
