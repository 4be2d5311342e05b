#include "main/step_lines.h"

#include "main/unwritten_values.h"

bool startsWithStepHeading(const Context& ctx, const QStringList& lines)
{
    return !lines.isEmpty() && isStepTableHeading(ctx, lines.first());
}

int stepLineIndex(bool heading, int step)
{
    return heading ? step : step - 1;
}

void takeOverStepLines(const Context& ctx, QStringList& lines, int step, int value)
{
    const QString number = QString::number(value);
    const int index = stepLineIndex(startsWithStepHeading(ctx, lines), step);
    if (index >= 0 && index < lines.size()) {
        const QString line = withoutWaitingMark(lines[index]);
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
