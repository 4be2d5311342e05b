#include "main/step_lines.h"

#include "app/texts_by_number.h"

bool startsWithStepHeading(const Context& ctx, const QStringList& lines)
{
    return !lines.isEmpty() && lines.first().startsWith(messageText(ctx, 574));
}

int stepLineIndex(bool heading, int step)
{
    return heading ? step : step - 1;
}

QString withoutMarker(const QString& line)
{
    const qsizetype bracket = line.indexOf(QLatin1Char('['));
    return bracket < 0 ? line : line.left(std::max<qsizetype>(0, bracket - 2));
}

QString markedCvLine(const QString& line, const QString& value)
{
    QString marked = withoutMarker(line);
    const qsizetype width = 18 - value.size();
    if (marked.size() < width)
        marked += QString(width - marked.size(), QLatin1Char(' '));
    return marked + QStringLiteral(" [") + value + QLatin1Char(']');
}

QString markedStepLine(const QString& line, const QString& value)
{
    const int blanks = line.size() == 17 ? 9 : line.size() == 18 ? 7 : 6;
    return line + QString(blanks, QLatin1Char(' ')) + QLatin1Char('[') + value + QLatin1Char(']');
}

void takeOverStepLines(const Context& ctx, QStringList& lines, int step, int value)
{
    const QString number = QString::number(value);
    const int index = stepLineIndex(startsWithStepHeading(ctx, lines), step);
    if (index >= 0 && index < lines.size()) {
        QString line = lines[index];
        const qsizetype bracket = line.indexOf(QLatin1Char('['));
        if (bracket >= 0) {
            line.truncate(bracket);
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        }
        lines[index] = line.left(line.lastIndexOf(QLatin1Char(' ')) + 1) + number;
    }
    const QString cv = QStringLiteral("CV") + QString::number(98 - step);
    for (QString& line : lines) {
        if (line.left(4) == cv) {
            line = cv + QStringLiteral(" = ") + number;
            break;
        }
    }
}
