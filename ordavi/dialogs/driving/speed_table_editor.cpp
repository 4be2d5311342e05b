#include "dialogs/driving/speed_table_editor.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/driving_numbers.h"
#include "dialogs/driving/driving_session.h"
#include "formats/number_text.h"
#include "main/step_lines.h"
#include "main/unwritten_values.h"
#include "platform/ui.h"

#include <algorithm>

namespace {
// The read-back tables never show a step above this.
constexpr int kReadBackTop = 168;
} // namespace

SpeedTableEditor::SpeedTableEditor(Context& ctx, MainControls& haupt, DrivingSession& session, TableKind kind)
    : ctx_(ctx), haupt_(haupt), session_(session), kind_(kind)
{
}

IndexedArray<int, 0, 28>& SpeedTableEditor::table() const
{
    return kind_ == TableKind::Speeds ? ctx_.decoding.fahrstufen_f5 : ctx_.editor.fahrstufen_werte;
}

bool SpeedTableEditor::readBack() const
{
    return kind_ == TableKind::Steps && session_.tabellen_quelle > 0;
}

QString SpeedTableEditor::title() const
{
    return menuText(ctx_, kind_ == TableKind::Speeds ? 175 : 174);
}

QList<int> SpeedTableEditor::scaleLabels() const
{
    QList<int> labels;
    for (int v = skala_; v >= 0; v -= 10)
        labels << v;
    return labels;
}

void SpeedTableEditor::load()
{
    ctx_.editor.fahrstufen_offen = true;
    chooseStep(0);
    description_ = captionText(ctx_, 250);
    drawScale();
    placeSquares();
    expo_kurve_ = false;
    log_kurve_ = false;
}

void SpeedTableEditor::drawScale()
{
    if (kind_ == TableKind::Speeds)
        skala_ = 120;
    else
        skala_ = ctx_.decoder.versionMessage == 299 ? 180 : 168;
}

void SpeedTableEditor::placeSquares()
{
    // Table t holds step k in byte 56(t - 1) + 57 - 2k of the RAM reply, counted from 1.
    int position = 56 * (session_.tabellen_quelle - 1) + 55;
    const QByteArray& ram = ctx_.link.ram_puffer;
    for (int i = 0; i < 28; ++i, position -= 2) {
        if (squares_[i])
            continue;
        // A value that waits in the main window for the step (typed, loaded, or typed for CV5 or
        // CV2 in the step's byte) is the user's: the step starts from it as if typed here, so
        // that the take-over carries it and no table writes the decoder's value over it.
        const std::optional<int> waiting = readBack() ? std::nullopt : valueWaitingForStep(ctx_, i + 1);
        const int value = waiting.value_or(table()[i + 1]);
        opening_[i] = value;
        working_[i] = value;
        if (readBack()) {
            const int code = position >= 1 && position <= ram.size() ? quint8(ram.at(position - 1)) : 0;
            squares_[i] = float(std::min(code, kReadBackTop));
            if (i == 0)
                valueText_ = QString::number(code);
        } else {
            squares_[i] = float(waiting ? value : value + 2);
            changed_[i] = waiting.has_value();
            if (i == 0)
                valueText_ = QString::number(value);
        }
    }
}

bool SpeedTableEditor::pressSquare(int index)
{
    chooseStep(index);
    dragged_ = false;
    return !readBack();
}

void SpeedTableEditor::dragOver(int index, double y)
{
    if (readBack() || y < 3 || y > skala_ + 1)
        return;
    squares_[index] = float(y);
    // The box shows what the take-over writes: the square's height rounded to the nearest.
    working_[index] = roundHalfEven(*squares_[index]);
    valueText_ = QString::number(working_[index]);
    changed_[index] = true;
    dragged_ = true;
}

void SpeedTableEditor::drop(int index, double y)
{
    // A click that did not drag moves nothing: the square stays where its value puts it.
    if (!dragged_)
        return;
    dragOver(index, y);
}

void SpeedTableEditor::chooseStep(int index)
{
    chosen_ = index;
    const int kindOfGenerator = session_.generator_typ;
    if (kindOfGenerator == 0 && changed_[index]) {
        // A step dragged or typed since the window opened shows what the take-over writes.
        valueText_ = QString::number(roundHalfEven(squares_[index].value_or(0)));
    } else if (kindOfGenerator == 0) {
        int shown = opening_[index];
        // Beside a read-back table the low seven bits of its CV (CV163 to CV166) are added.
        if (readBack())
            shown += leadingInt(ctx_.editor.cv_tabelle(162 + session_.tabellen_quelle, 2)) & 127;
        valueText_ = QString::number(shown);
    } else if (kindOfGenerator >= 1 && kindOfGenerator <= 6) {
        // After a curve the take-over writes every square as it stands, whatever the working values.
        const bool curve = expo_kurve_ || log_kurve_;
        valueText_ = QString::number(curve ? roundHalfEven(squares_[index].value_or(0)) : working_[index]);
    }
}

void SpeedTableEditor::changeValueText(const QString& text)
{
    valueText_ = text;
    const std::optional<double> value = userNumber(text);
    if (value && wholePart(*value) > skala_)
        valueText_ = QString::number(skala_);
}

void SpeedTableEditor::enterValue()
{
    const std::optional<double> value = userNumber(valueText_);
    if (!value)
        return;
    if (*value < 3) {
        ctx_.texts.meldung = messageText(ctx_, 265);
        ctx_.ui.messageBox({ctx_.texts.meldung, Buttons::Ok, Icon::Warning, 0, messageText(ctx_, 266)});
        return;
    }
    squares_[chosen_] = float(wholePart(*value));
    changed_[chosen_] = true;
    // The box shows what the take-over writes: the whole part of a typed fraction.
    valueText_ = QString::number(wholePart(*value));
}

void SpeedTableEditor::reset()
{
    for (int i = 0; i < 28; ++i) {
        squares_[i] = float(table()[i + 1] + 2);
        changed_[i] = false;
    }
    // Otherwise the next take-over would carry every square over, 2 above its value.
    expo_kurve_ = false;
    log_kurve_ = false;
    chooseStep(0);
    valueText_ = QString::number(table()[1]);
}

void SpeedTableEditor::setChanged(bool value)
{
    changed_.fill(value);
}

void SpeedTableEditor::takeOver()
{
    if (expo_kurve_ || log_kurve_)
        setChanged(true);
    if (std::find(changed_.begin(), changed_.end(), true) != changed_.end()) {
        QStringList lines;
        for (int i = 0; i < haupt_.listCount(); ++i)
            lines << haupt_.listItem(i);
        for (int step = 1; step <= 28; ++step) {
            if (!changed_[step - 1])
                continue;
            const int value = roundHalfEven(squares_[step - 1].value_or(0));
            takeOverStepLines(ctx_, lines, step, value);
            changed_[step - 1] = false;
            table()[step] = value;
            working_[step - 1] = value;
            takeOverStep(ctx_, step, value,
                         kind_ == TableKind::Speeds ? StepScale::Speeds : StepScale::Steps);
        }
        haupt_.clearList();
        for (const QString& line : lines)
            haupt_.addListItem(line);
        haupt_.setListIndex(0);
        // The table now differs from the decoder: the main window's button that names it writes it.
        haupt_.setEnabled(MainControl::Einzelne_speichern, true);
    }
    close();
}

void SpeedTableEditor::cancel()
{
    session_.generator_typ = 0;
    close();
}

void SpeedTableEditor::close()
{
    haupt_.setCaption(MainControl::Einzelne_speichern,
                      captionText(ctx_, ctx_.decoder.decoder_typ >= 80 ? 249 : 248));
    ctx_.editor.fahrstufen_offen = false;
}

void SpeedTableEditor::generate(Curve curve)
{
    description_ = messageText(ctx_, curveDescription(curve));
    if (kind_ == TableKind::Speeds && curve == Curve::Standard)
        skala_ = 80;
    CurveInputs in;
    in.scaleTop = skala_;
    in.opening1 = opening_[0];
    in.opening28 = opening_[27];
    in.decoderStep1 = table()[1];
    in.decoderStep28 = table()[28];
    in.speedValues = kind_ == TableKind::Speeds;
    const CurveOutcome out = runCurve(ctx_, curve, in);
    if (!out.completed)
        return;
    for (int i = 0; i < 28; ++i)
        squares_[i] = out.positions[i];
    if (out.setsWorkingValues) {
        setChanged(true);
        for (int i = 0; i < 28; ++i)
            working_[i] = roundHalfEven(out.positions[i]);
        if (out.lastWorkingValue)
            working_[27] = *out.lastWorkingValue;
    }
    log_kurve_ = log_kurve_ || out.logCurve;
    expo_kurve_ = expo_kurve_ || out.expoCurve;
    session_.generator_typ = out.code;
    ctx_.editor.fahrstufen_neu = true;
    if (out.valueText) {
        chooseStep(0);
        changeValueText(*out.valueText);
    } else {
        // The chosen step stays; its box shows the step's new value.
        chooseStep(chosen_);
    }
}
