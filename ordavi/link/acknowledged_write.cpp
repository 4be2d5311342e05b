#include "link/acknowledged_write.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "formats/main_list_lines.h"
#include "image/cv_maps.h"
#include "image/decoder_variants.h"

#include <QList>
#include <QRegularExpression>

namespace {

// The written CV and every CV that its decoder reads from the same image byte.
QList<int> cvsOfTheByte(const std::vector<CvMapRow>& map, int cv, int position)
{
    QList<int> cvs{cv};
    if (position == 0)
        return cvs;
    for (const CvMapRow& row : map) {
        if (row.position == position && !cvs.contains(row.cv))
            cvs << row.cv;
    }
    return cvs;
}

bool showsOneOf(const Context& ctx, const QString& line, int row, bool heading, const QList<int>& cvs)
{
    const auto cv = cvOfListLine(line);
    if (cv && cvs.contains(*cv))
        return true;
    const auto step = cvOfStepLine(ctx, line, row, heading);
    return step && cvs.contains(*step);
}

// The line with `value` after its "=", where it showed a plain number or nothing there; a mark
// after the value is dropped with it. A line with words of its own is left as it is.
QString withValue(const QString& line, const QString& value)
{
    static const QRegularExpression plain(QStringLiteral("^-?\\d*$"));
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const qsizetype bracket = line.indexOf(QLatin1Char('['), equals);
    const QString shown = line.mid(equals + 1, bracket < 0 ? -1 : bracket - equals - 1).trimmed();
    if (!plain.match(shown).hasMatch())
        return line;
    return line.left(equals + 1) + QLatin1Char(' ') + value;
}

void showInList(const Context& ctx, MainControls& haupt, const QList<int>& cvs, const QString& value)
{
    const int count = haupt.listCount();
    if (count == 0)
        return;
    const bool heading = isStepTableHeading(ctx, haupt.listItem(0));
    for (int row = 0; row < count; ++row) {
        const QString line = haupt.listItem(row);
        // The list marks what waits as it takes a line: the line given back loses its mark.
        if (showsOneOf(ctx, line, row, heading, cvs))
            haupt.replaceListItem(row, withValue(line, value));
    }
}

void stepsWritten(EditorState& editor, const QList<int>& cvs)
{
    if (!editor.fahrstufen_uebernommen)
        return;
    bool touched = false;
    for (const int cv : cvs) {
        if (cv >= 70 && cv <= 97) {
            editor.stepsWaiting[98 - cv] = false;
            touched = true;
        }
    }
    if (!touched)
        return;
    for (int step = 1; step <= 28; ++step) {
        if (editor.stepsWaiting[step])
            return;
    }
    editor.fahrstufen_uebernommen = false;
}

// Firmware variant 4 shows its speed steps scaled so that step 28 equals the reference: a new one
// moves every step as a read of the decoder would show it, from the word table of the image read
// last, in the table, the editor's speeds and the main list. A step of a table taken over in a
// speed-step editor that waits keeps the user's value. Returns the CVs of the steps moved.
QList<int> moveScaledSteps(Context& ctx, MainControls& haupt, int reference)
{
    if (ctx.decoder.bild_familie != ctx.decoder.decoder_typ)
        return {};
    const std::vector<std::optional<int>> steps = scaledSpeedSteps(ctx.decoder.bild_kopie, reference);
    EditorState& editor = ctx.editor;
    QList<int> moved;
    for (int k = 1; k <= int(steps.size()); ++k) {
        if (editor.stepWaits(k))
            continue;
        const std::optional<int> step = steps[k - 1];
        editor.cv_tabelle(98 - k, 2) = step ? QString::number(*step) : QString();
        ctx.decoding.fahrstufen_f5[k] = step.value_or(0);
        const QString label = scaledStepLabel(ctx, k);
        for (int row = 0; row < haupt.listCount(); ++row) {
            if (haupt.listItem(row).startsWith(label))
                haupt.replaceListItem(row, scaledStepLine(ctx, k, step));
        }
        moved << 98 - k;
    }
    return moved;
}

// The value box and its bit boxes show the table's value of the shown CV: where the write changed
// it, the CV is shown again as a choice of the user's shows it. The write leaves aktuelle_cv on the
// CV it wrote.
void showShownCvAgain(Context& ctx, MainControls& haupt, const QList<int>& cvs)
{
    const int index = haupt.cvNummerIndex();
    if (index < 0 || !cvs.contains(index + 1))
        return;
    const int written = ctx.editor.aktuelle_cv;
    haupt.selectCvNummer(index);
    ctx.editor.aktuelle_cv = written;
}

} // namespace

void takeAcknowledgedWrite(Context& ctx, MainControls& haupt, int cv, int value)
{
    const QString text = QString::number(value);
    const std::vector<CvMapRow> map = decoderMapFor(ctx.decoder.decoder_typ, ctx.decoder.firmware_nr);
    const int position = positionIn(map, cv);
    const QList<int> cvs = cvsOfTheByte(map, cv, position);
    CvTable& table = ctx.editor.cv_tabelle;
    for (const int shared : cvs) {
        table(shared, 15).clear();
        if (position != 0 || !table(shared, 2).isEmpty())
            table(shared, 2) = text;
    }
    stepsWritten(ctx.editor, cvs);
    showInList(ctx, haupt, cvs, text);
    QList<int> changed = cvs;
    // The byte of CV5 and CV164 is the reference of firmware 4's scaled steps.
    if (position == kScaleReferencePosition && map == cv_karte_fw4())
        changed << moveScaledSteps(ctx, haupt, value);
    showShownCvAgain(ctx, haupt, changed);
}
