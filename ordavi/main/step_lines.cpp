#include "main/step_lines.h"

#include "app/context.h"
#include "formats/main_list_lines.h"
#include "formats/number_text.h"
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

void takeOverStep(Context& ctx, int step, int value, StepScale scale)
{
    EditorState& editor = ctx.editor;
    if (!editor.fahrstufen_uebernommen)
        editor.stepsWaiting.fill(false);
    editor.cv_tabelle(98 - step, 2) = QString::number(value);
    // The step's line now shows the taken-over value without a pending one, so a value pending
    // from a list no longer waits to be written.
    editor.cv_tabelle(98 - step, 15).clear();
    editor.stepsWaiting[step] = true;
    editor.fahrstufen_uebernommen = true;
    editor.fahrstufen_skala = scale;
}

QStringList tableSteps(const Context& ctx)
{
    QStringList steps;
    for (int step = 1; step <= 28; ++step)
        steps << ctx.editor.cv_tabelle(98 - step, 2);
    return steps;
}

void keepTakenOverSteps(Context& ctx, QStringList& lines, const QStringList& taken)
{
    bool waiting = false;
    // A step that waits no more (the decoder took it, or it never goes out with the table) shows
    // what the decoder holds.
    const IndexedArray<bool, 0, 28> waitedBefore = ctx.editor.stepsWaiting;
    ctx.editor.stepsWaiting.fill(false);
    for (int step = 1; step <= 28; ++step) {
        const QString mine = taken.value(step - 1).trimmed();
        QString& current = ctx.editor.cv_tabelle(98 - step, 2);
        if (!waitedBefore[step] || mine.isEmpty() || leadingInt(mine) == leadingInt(current))
            continue;
        // The read gives some steps the decoder's value as their pending one, which is no value
        // typed: beside the user's step it would wait to put the decoder's back.
        QString& pending = ctx.editor.cv_tabelle(98 - step, 15);
        if (pending == current)
            pending.clear();
        const int value = leadingInt(mine);
        current = QString::number(value);
        takeOverStepLines(ctx, lines, step, value);
        ctx.editor.stepsWaiting[step] = true;
        waiting = true;
    }
    ctx.editor.fahrstufen_uebernommen = waiting;
}
