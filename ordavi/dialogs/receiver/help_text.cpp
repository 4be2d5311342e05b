#include "dialogs/receiver/help_text.h"

#include "app/system_error_text.h"
#include "platform/text_file.h"

#include <QStringView>
#include <algorithm>

HelpFile readHelpFile(const QString& path)
{
    HelpFile file;
    const std::optional<QStringList> lines = readTextLines(path, &file.error);
    if (!lines)
        return file;
    file.ok = true;
    for (const QString& line : *lines)
        file.text += line + QStringLiteral("\r\n");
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

QString helpFailureMessage(const Context& ctx, const QString& firstLine, const HelpFile& failed)
{
    return firstLine + QStringLiteral("\r\n\r\n") + systemErrorText(ctx, failed.error);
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
