/*
 * Holds the logic of the bus and fire-brigade automatic editors, kept apart from their window.
 * AutomaticEditorState loads value texts, light boxes and sound boxes from column 2 of the CV
 * table. It turns box clicks into bit texts for CV112 and CV23 and yields the values OK writes.
 * checkBox and boxValue check typed texts against per-box bounds and round them. writeAutomatic
 * sends the series to the decoder one CV at a time and updates the table and main list only for
 * CVs the decoder took; clearAutomatic writes CV111 = 0 the same way. Until load runs, the state
 * holds the defaults of a cleared program.
 */
#include "dialogs/automatics/automatic_editor.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "formats/number_text.h"
#include "link/helpers.h"
#include "link/schreibe_cv.h"
#include "link/write_series.h"
#include "platform/ui.h"

#include <QStringList>
#include <cmath>

namespace {

// Column indices of the CV table: Current is the column load reads and successful writes update;
// Pending is written here only by clearAutomatic.
constexpr int Current = 2;
constexpr int Pending = 15;

// Indexed by int(ValueBox), so the rows must stay in the enum's order: CV, lowest, highest and
// default text per box. Row 2, for example, is HaltTime, CV103, the only box whose low bound is 0.
const BoxBounds kBounds[kValueBoxCount] = {
    {109, 1, 63, "5"}, {110, 1, 28, "10"}, {103, 0, 63, "20"},
    {104, 1, 63, "5"}, {105, 1, 28, "10"}, {106, 1, 63, "2"},
};

// Takes a comma as the decimal separator and ignores surrounding blanks, so " 3,5 " gives 3.5;
// empty text, non-numbers, infinities and NaN give no value, which checkBox reports as 247.
std::optional<double> numberOf(const QString& text)
{
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A CV of the table as a byte: no number counts as 0, the bit texts keep eight characters.
int tableByte(const Context& ctx, int cv)
{
    // Masking keeps the low eight bits, so a stored 261 reads as 5.
    return leadingInt(ctx.editor.cv_tabelle(cv, Current)) & 0xFF;
}

int tableInt(const Context& ctx, int cv)
{
    return leadingInt(ctx.editor.cv_tabelle(cv, Current));
}

// Character k (1-based) of a bit text stands for bit 8 - k.
bool bitAt(const QString& bits, int k)
{
    // k must be 1..8 and bits at least k characters long.
    return bits.at(k - 1) == QLatin1Char('1');
}

void setBitAt(QString& bits, int k, bool on)
{
    bits[k - 1] = on ? QLatin1Char('1') : QLatin1Char('0');
}

QStringList mainListLines(const MainControls& haupt)
{
    QStringList lines;
    for (int i = 0; i < haupt.listCount(); ++i)
        lines << haupt.listItem(i);
    return lines;
}

QString cvLine(int cv, int value)
{
    return QStringLiteral("CV%1 = %2").arg(cv).arg(value);
}

// Compared against such_list_index's result to tell that no main-list line matched.
constexpr int notFound = 999;

} // namespace

const BoxBounds& boxBounds(ValueBox box)
{
    // No range check: box must be one of the six enumerators.
    return kBounds[int(box)];
}

std::optional<BoxFault> checkBox(ValueBox box, const QString& text)
{
    const BoxBounds& bounds = boxBounds(box);
    const std::optional<double> value = numberOf(text);
    // A non-number is reported before any range check, and each fault offers a bound as
    // replacement, the low one for a non-number.
    if (!value)
        return BoxFault{247, QString::number(bounds.low)};
    if (*value < bounds.low)
        return BoxFault{bounds.low == 0 ? 252 : 248, QString::number(bounds.low)};
    if (*value > bounds.high)
        return BoxFault{bounds.high == 28 ? 249 : 251, QString::number(bounds.high)};
    return std::nullopt;
}

int boxValue(const QString& text)
{
    // A text that is no number gives 0; under the default rounding mode 2.5 gives 2 and "3,5"
    // gives 4.
    return int(std::nearbyint(numberOf(text).value_or(0)));
}

// cv100_ is initialised from distanceOnValue(), which reads kind_; this works only because kind_
// is declared before cv100_ in the class.
AutomaticEditorState::AutomaticEditorState(AutomaticKind kind)
    : kind_(kind), cv100_(distanceOnValue()), licht_bits_(bin_text(0)), licht_bits_alt_(bin_text(0)),
      sound_bits_(bin_text(0))
{
    for (int i = 0; i < kValueBoxCount; ++i)
        texts_[std::size_t(i)] = QString::fromLatin1(kBounds[i].defaultText);
}

int AutomaticEditorState::distanceOnValue() const
{
    // The value with the rear distance control on; off is one less, as setDistanceControl shows.
    return kind_ == AutomaticKind::Bus ? 15 : 11;
}

void AutomaticEditorState::setDistanceControl(bool on)
{
    cv100_ = on ? distanceOnValue() : distanceOnValue() - 1;
}

void AutomaticEditorState::load(const Context& ctx)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    cv100_ = distanceOnValue();
    // Any CV111 that reads as 0, a non-number included, counts as a cleared program.
    cleared_ = tableInt(ctx, 111) == 0;
    if (cleared_) {
        for (int i = 0; i < kValueBoxCount; ++i)
            texts_[std::size_t(i)] = QString::fromLatin1(kBounds[i].defaultText);
        licht_bits_alt_ = bin_text(0);
        light2_ = false;
    } else {
        // The fire brigade always opens with the distance control on.
        if (kind_ == AutomaticKind::Bus && tableInt(ctx, 100) == 14)
            cv100_ = 14;
        // Texts are copied as the table holds them, without passing checkBox.
        for (int i = 0; i < kValueBoxCount; ++i)
            texts_[std::size_t(i)] = table(kBounds[i].cv, Current);
        // Only 123 turns light 2 on; any other non-zero value leaves it off, and cv111() then
        // gives 1.
        light2_ = tableInt(ctx, 111) == 123;
        licht_bits_alt_ = bin_text(tableByte(ctx, 112));
    }
    // Current bits start equal to the loaded ones, so cv112() gives no value until a click changes
    // a bit.
    setLightsFrom(licht_bits_alt_);
    licht_bits_ = licht_bits_alt_;

    // Sounds are reset for both kinds but loaded only for the fire brigade, whether cleared or
    // not; a bus keeps zero sound bits.
    sounds_ = {};
    sound_bits_ = bin_text(0);
    if (kind_ == AutomaticKind::FireBrigade) {
        const int cv23 = tableByte(ctx, 23);
        sound_bits_ = bin_text(cv23);
        // 0 checks ToMinus; a non-zero value with bit 0 set checks CloseUp; a non-zero value with
        // bit 0 clear, such as 4, checks neither. For example 5 = 00000101 checks CloseUp but not
        // WithLight.
        if (cv23 == 0)
            sounds_[std::size_t(SoundBox::ToMinus)] = true;
        else if (bitAt(sound_bits_, 8))
            sounds_[std::size_t(SoundBox::CloseUp)] = true;
        sounds_[std::size_t(SoundBox::WithLight)] = bitAt(sound_bits_, 7);
    }
}

void AutomaticEditorState::setLightsFrom(const QString& bits)
{
    // Characters 7 and 8 are bits 1 and 0; both set means hazard, and then neither Left nor Right
    // is checked, so at most one blinker box is. 131 = 10000011 gives Hazard and Driving; 152 =
    // 10011000 gives Driving, Light4 and Light3.
    const bool hazard = bitAt(bits, 7) && bitAt(bits, 8);
    lights_[std::size_t(LightBox::Hazard)] = hazard;
    lights_[std::size_t(LightBox::Left)] = !hazard && bitAt(bits, 8);
    lights_[std::size_t(LightBox::Right)] = !hazard && bitAt(bits, 7);
    lights_[std::size_t(LightBox::Driving)] = bitAt(bits, 1);
    lights_[std::size_t(LightBox::Light4)] = bitAt(bits, 4);
    lights_[std::size_t(LightBox::Light3)] = bitAt(bits, 5);
}

void AutomaticEditorState::clickLight(LightBox box, bool checked)
{
    // Driving, Light4 and Light3 each own one bit; the three blinker boxes share bits 0 and 1 and
    // are handled after the switch.
    lights_[std::size_t(box)] = checked;
    switch (box) {
    case LightBox::Driving:
        setBitAt(licht_bits_, 1, checked);
        return;
    case LightBox::Light4:
        setBitAt(licht_bits_, 4, checked);
        return;
    case LightBox::Light3:
        setBitAt(licht_bits_, 5, checked);
        return;
    case LightBox::Left:
    case LightBox::Right:
    case LightBox::Hazard:
        break;
    }
    // Checking a blinker box unchecks the other two, keeping them exclusive; unchecking one leaves
    // all three off.
    if (checked)
        for (LightBox other : {LightBox::Left, LightBox::Right, LightBox::Hazard})
            if (other != box)
                lights_[std::size_t(other)] = false;
    // Left sets bit 0, Right bit 1, Hazard both: a loaded 3 becomes 1 when Left is clicked, then 0
    // when Left is unchecked.
    const bool hazard = light(LightBox::Hazard);
    setBitAt(licht_bits_, 8, light(LightBox::Left) || hazard);
    setBitAt(licht_bits_, 7, light(LightBox::Right) || hazard);
}

void AutomaticEditorState::clickSound(SoundBox box, bool checked)
{
    // ToMinus and CloseUp behave like a radio pair on bit 0, while WithLight only drives bit 1.
    sounds_[std::size_t(box)] = checked;
    switch (box) {
    case SoundBox::ToMinus:
        // Unchecking ToMinus changes only its own box, not the bits.
        if (checked) {
            setBitAt(sound_bits_, 7, false);
            setBitAt(sound_bits_, 8, false);
            sounds_[std::size_t(SoundBox::CloseUp)] = false;
            sounds_[std::size_t(SoundBox::WithLight)] = false;
        }
        return;
    case SoundBox::CloseUp:
        if (checked) {
            sounds_[std::size_t(SoundBox::ToMinus)] = false;
            setBitAt(sound_bits_, 8, true);
        } else {
            setBitAt(sound_bits_, 8, false);
            // The recursive call makes ToMinus the fallback, which also clears bit 1 and
            // WithLight; from CV23 = 3 this ends at 0.
            clickSound(SoundBox::ToMinus, true);
        }
        return;
    case SoundBox::WithLight:
        // WithLight does not touch ToMinus, so from CV23 = 0 both stay checked and cv23() gives 2.
        setBitAt(sound_bits_, 7, checked);
        return;
    }
}

std::optional<int> AutomaticEditorState::cv112() const
{
    // Comparing with the loaded text means a click that is undone leaves nothing to write.
    if (licht_bits_ == licht_bits_alt_)
        return std::nullopt;
    int value = 0;
    // Reads the text as a binary number with character 1 weighing 128: 11100100 gives 228.
    for (int k = 1; k <= 8; ++k)
        if (bitAt(licht_bits_, k))
            value += 1 << (8 - k);
    return value;
}

int AutomaticEditorState::cv23() const
{
    // Only bits 0 and 1 are written, so a loaded 5 goes out as 1.
    return (bitAt(sound_bits_, 8) ? 1 : 0) + (bitAt(sound_bits_, 7) ? 2 : 0);
}

void writeAutomatic(Context& ctx, MainControls& haupt, const AutomaticEditorState& state)
{
    struct CvValue
    {
        int cv;
        int value;
    };
    // Series order: CV100, the six boxes in ValueBox order (109, 110, 103 to 106), CV112 only when
    // changed, and CV111 last.
    QList<CvValue> series{{100, state.cv100()}};
    for (int i = 0; i < kValueBoxCount; ++i)
        series.append({kBounds[i].cv, boxValue(state.text(ValueBox(i)))});
    if (const std::optional<int> lights = state.cv112())
        series.append({112, *lights});
    series.append({111, state.cv111()});

    // A lost line or another decoder stops the writes; what was not written, refused frames
    // included, is told once, as they end.
    const WriteSeries writes(ctx, WriteSeries::Report::ByItself);
    // serie_aktiv stays set for the whole series; it is reset before writes is destroyed at the
    // function's end.
    ctx.link.serie_aktiv = true;
    // The main list is searched once; each other CV's line is taken to lie at CV100's line plus
    // the CV distance.
    const int line100 = such_list_index(ctx, mainListLines(haupt), QStringLiteral("CV100"));
    if (line100 != notFound)
        haupt.setListIndex(line100);
    // A CV the decoder took shows its new value; one it did not take (refused, a lost line, another
    // decoder) keeps the table's values and line, the value typed for it included, so that the list
    // still marks what waits and write-all offers nothing else.
    for (const CvValue& item : series) {
        const int line = line100 + item.cv - 100;
        const bool listed = line100 != notFound && line < haupt.listCount();
        // Only CV100's line is selected; the others are replaced without moving the selection.
        if (listed && item.cv == 100)
            haupt.setListIndex(line);
        // Set before each schreibe_cv, which receives only the value.
        ctx.editor.aktuelle_cv = item.cv;
        if (!schreibe_cv(ctx, haupt, item.value))
            continue;
        ctx.editor.cv_tabelle(item.cv, Current) = QString::number(item.value);
        if (listed)
            haupt.replaceListItem(line, cvLine(item.cv, item.value));
    }
    if (state.kind() == AutomaticKind::FireBrigade) {
        const int sound = state.cv23();
        // CV23 is not near CV100 in the list, so it gets its own search.
        const int line23 = such_list_index(ctx, mainListLines(haupt), QStringLiteral("CV23"));
        if (line23 != notFound)
            haupt.setListIndex(line23);
        ctx.editor.aktuelle_cv = 23;
        if (schreibe_cv(ctx, haupt, sound) && line23 != notFound)
            haupt.replaceListItem(line23, cvLine(23, sound));
    }
    ctx.link.serie_aktiv = false;
    // Only the fire brigade returns the main list to its first line.
    if (state.kind() == AutomaticKind::FireBrigade)
        haupt.setListIndex(0);
}

bool clearAutomatic(Context& ctx, MainControls& haupt)
{
    // Set before the write, which receives only the value.
    ctx.editor.aktuelle_cv = 111;
    {
        // The braces end the WriteSeries before the table and list change, so its report comes
        // first, both on the failing return and on success.
        const WriteSeries write(ctx, WriteSeries::Report::ByItself);
        if (!schreibe_cv(ctx, haupt, 0))
            return false;
    }
    // Both columns get 0, so the next load sees a cleared program.
    ctx.editor.cv_tabelle(111, Pending) = QStringLiteral("0");
    ctx.editor.cv_tabelle(111, Current) = QStringLiteral("0");
    const int line = such_list_index(ctx, mainListLines(haupt), QStringLiteral("CV111"));
    if (line != notFound) {
        haupt.replaceListItem(line, cvLine(111, 0));
        haupt.setListIndex(line);
    }
    return true;
}
