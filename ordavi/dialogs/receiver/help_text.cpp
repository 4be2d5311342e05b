#include "dialogs/receiver/help_text.h"

#include "platform/settings_store.h"
#include "platform/text_file.h"

#include <QFile>
#include <QStringView>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

HelpFile failure(int number)
{
    HelpFile file;
    file.errorNumber = number;
    file.errorText = QString::fromLocal8Bit(std::strerror(number));
    return file;
}

} // namespace

HelpFile readHelpFile(const QString& path)
{
    // The file is read by the system's own calls so that a failure keeps the system's number.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            const int number = errno;
            if (number == EINTR)
                continue;
            ::close(fd);
            return failure(number);
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);

    HelpFile file;
    file.ok = true;
    const QString text = fromCp1252(bytes);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        file.text += text.mid(start, i - start) + QStringLiteral("\r\n");
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        file.text += text.mid(start) + QStringLiteral("\r\n");
    return file;
}

int languageSectionLine(const QString& text, int sprach_index)
{
    static const char* const headings[] = {"[Deutsch]", "[Nederlands]", "[English]", "[Español]",
                                           "[Français]"};
    if (sprach_index < 1 || sprach_index > 5)
        return 0;
    const QString heading = QString::fromUtf8(headings[sprach_index - 1]);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const qsizetype line = lines.indexOf(heading);
    return line < 0 ? 0 : int(line);
}

QString helpFailureMessage(const QString& firstLine, const HelpFile& failed)
{
    return firstLine + QStringLiteral("\r\n\r\n") + QString::number(failed.errorNumber) +
           QStringLiteral("  ") + failed.errorText;
}

QStringList wrapLine(const QString& line, int width, const std::function<int(const QString&)>& measure)
{
    // Widths grow with the length of a text, so the longest head of the rest that fits is found by
    // doubling and then halving: only texts of about one printed line are measured, and a line of
    // any length costs in proportion to its length.
    QStringList pieces;
    qsizetype start = 0;
    while (line.size() - start > 1) {
        const qsizetype left = line.size() - start;
        qsizetype fits = 0;        // the longest head known to fit
        qsizetype over = left + 1; // the shortest head known not to fit
        for (qsizetype n = 1; fits < left && over > left; n = std::min(2 * n, left)) {
            if (measure(line.mid(start, n)) <= width)
                fits = n;
            else
                over = n;
        }
        while (over - fits > 1) {
            const qsizetype middle = fits + (over - fits) / 2;
            if (measure(line.mid(start, middle)) <= width)
                fits = middle;
            else
                over = middle;
        }
        if (fits == left)
            break;
        // A piece holds at least one character, even one wider than the page.
        const qsizetype fit = std::max<qsizetype>(fits, 1);
        const qsizetype blank = QStringView(line).mid(start, fit + 1).lastIndexOf(QLatin1Char(' '));
        const qsizetype cut = blank > 0 ? blank : fit;
        pieces << line.mid(start, cut);
        start += blank > 0 ? cut + 1 : cut;
    }
    pieces << line.mid(start);
    return pieces;
}
