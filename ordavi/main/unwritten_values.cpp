/*
 * Decides which CVs have a value waiting to reach the decoder and builds on that test throughout.
 * A value waits when the pending column 15 is set and differs from the current column 2. The code
 * lists those CVs and finds the value waiting for a speed step, either on the step's own CV or on
 * a CV sharing its image byte. It also picks the base for bit-setting writes, asks before waiting
 * values are lost, drops them, and marks main-list lines with the waiting value in brackets.
 */
#include "main/unwritten_values.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/main_list_lines.h"
#include "formats/number_text.h"
#include "image/cv_maps.h"
#include "platform/ui.h"

#include <optional>

namespace {

// The value that waits for `cv`, if any.
std::optional<QString> waitingValue(const CvTable& table, int cv)
{
    // Row 0 and rows past the table never wait. Typing the current value again leaves column 15
    // equal to column 2, which ends the wait.
    if (cv < 1 || cv >= CvTable::rows || table(cv, 15).isEmpty() || table(cv, 15) == table(cv, 2))
        return std::nullopt;
    return table(cv, 15);
}

} // namespace

QList<int> unwrittenCvs(const CvTable& table)
{
    QList<int> cvs;
    for (int cv = 1; cv < CvTable::rows; ++cv) {
        if (waitingValue(table, cv))
            cvs << cv;
    }
    return cvs;
}

std::optional<int> valueWaitingForStep(const Context& ctx, int step)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    const auto waitingNumber = [&table](int cv) -> std::optional<int> {
        const std::optional<QString> waiting = waitingValue(table, cv);
        return waiting ? wholeNumber(*waiting) : std::nullopt;
    };
    // Step 1 maps to CV97 and step 28 to CV70.
    const int cv = 98 - step;
    if (const std::optional<int> own = waitingNumber(cv))
        return own;
    const std::vector<CvMapRow> map = decoderMapFor(ctx.decoder.decoder_typ, ctx.decoder.firmware_nr);
    const int position = positionIn(map, cv);
    if (position == 0)
        return std::nullopt;
    // Take step 28: when nothing waits on CV70, every other map row with CV70's position, such as
    // CV5, is checked in map order, and the first whole number found is returned.
    for (const CvMapRow& row : map) {
        if (row.position != position || row.cv == cv)
            continue;
        if (const std::optional<int> shared = waitingNumber(row.cv))
            return shared;
    }
    return std::nullopt;
}

QString valueToBuildOn(const CvTable& table, int cv)
{
    const std::optional<QString> waiting = waitingValue(table, cv);
    // A waiting text that holdsCvValue rejects is passed over, and the current value is used as
    // the base.
    return waiting && holdsCvValue(*waiting) ? *waiting : table(cv, 2);
}

QString waitingStepsText(const Context& ctx)
{
    // A table partly written names only the steps the decoder has not taken.
    QStringList steps;
    for (int step = 1; step <= 28; ++step) {
        if (ctx.editor.stepWaits(step))
            steps << QStringLiteral("CV %1").arg(98 - step);
    }
    // Lines are joined with CR LF; with steps 1 and 28 waiting this gives message 882, then "CV
    // 97, CV 70".
    return messageText(ctx, 882) + QStringLiteral("\r\n") + steps.join(QStringLiteral(", "));
}

bool mayLoseUnwrittenValues(Context& ctx)
{
    QStringList waiting;
    // The device is named as the write buttons name it.
    if (!unwrittenCvs(ctx.editor.cv_tabelle).isEmpty())
        waiting << messageText(ctx, ctx.decoder.decoder_typ >= 80 ? 967 : 880);
    if (ctx.editor.fahrstufen_uebernommen)
        waiting << waitingStepsText(ctx);
    if (waiting.isEmpty())
        return true;
    ctx.texts.meldung =
        waiting.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n") + messageText(ctx, 881);
    // Any answer other than Yes keeps everything and returns false. The composed text stays in
    // ctx.texts.meldung either way.
    if (ctx.ui.message(ctx.texts.meldung, Buttons::YesNo, Icon::Question, Answer::No) != Answer::Yes)
        return false;
    // Only the taken-over speed table is released here; pending CV values stay until
    // dropUnwrittenValues clears them.
    ctx.editor.fahrstufen_uebernommen = false;
    return true;
}

void dropUnwrittenValues(CvTable& table)
{
    // The list of CVs is built before clearing starts, so emptying column 15 does not change what
    // is iterated.
    for (const int cv : unwrittenCvs(table))
        table(cv, 15).clear();
}

QString withoutWaitingMark(const QString& line)
{
    const qsizetype bracket = line.indexOf(QLatin1Char('['));
    if (bracket < 0)
        return line;
    QString plain = line.left(bracket);
    // "CV3  = 0          [9]" is cut to "CV3  = 0", while "CV3  = [9]" is cut to "CV3  =" and then
    // regains its blank.
    while (plain.endsWith(QLatin1Char(' ')))
        plain.chop(1);
    if (plain.endsWith(QLatin1Char('=')))
        plain += QLatin1Char(' ');
    return plain;
}

QString markedCvLine(const QString& line, const QString& value)
{
    QString marked = withoutWaitingMark(line);
    // For "CV3  = 0" (8 characters) and value "9", the width is 17, so 9 blanks are added and "
    // [9]" brings the line to 21 characters. A line already at the width or longer gets no
    // padding.
    const qsizetype width = 18 - value.size();
    if (marked.size() < width)
        marked += QString(width - marked.size(), QLatin1Char(' '));
    return marked + QStringLiteral(" [") + value + QLatin1Char(']');
}

QString markedStepLine(const QString& line, const QString& value)
{
    // The line is not stripped here; withWaitingMark removes any older mark before calling this.
    const int blanks = line.size() == 17 ? 9 : line.size() == 18 ? 7 : 6;
    return line + QString(blanks, QLatin1Char(' ')) + QLatin1Char('[') + value + QLatin1Char(']');
}

QString withWaitingMark(const Context& ctx, const QString& line, int row, bool heading)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    // CV lines are tried before step lines, so a line matching both is treated as a CV line.
    if (const auto cv = cvOfListLine(line)) {
        const auto value = waitingValue(table, *cv);
        return value ? markedCvLine(line, *value) : withoutWaitingMark(line);
    }
    if (const auto cv = cvOfStepLine(ctx, line, row, heading)) {
        const auto value = waitingValue(table, *cv);
        const QString plain = withoutWaitingMark(line);
        return value ? markedStepLine(plain, *value) : plain;
    }
    return line;
}

QStringList withWaitingMarks(const Context& ctx, QStringList lines)
{
    // The heading is checked once, on the first line, and for every row it decides whether step k
    // sits on line k or on line k - 1.
    const bool heading = !lines.isEmpty() && isStepTableHeading(ctx, lines.first());
    for (int row = 0; row < lines.size(); ++row)
        lines[row] = withWaitingMark(ctx, lines[row], row, heading);
    return lines;
}
