/*
 * Converts between the CV table and the controls of an extended preset dialog.
 * loadExtendedSettings reads the six box CVs and decodes CV21 and CV112 into radio and check
 * choices. choosePreset applies a preset option. firstFaultyBox checks the boxes in record order.
 * recordOf writes the choices into elements 1 to 19 of a settings record. Every table read passes
 * Current as the second argument of cv_tabelle.
 */
#include "dialogs/automatics/extended_settings.h"

#include "app/context.h"
#include "formats/number_text.h"

namespace {

constexpr int Current = 2;
// The CV of each value box in ExtendedBox order, so kBoxCvs[i] fills settings.values[i]; it must
// stay in step with the enum and with editorBoxOf.
const int kBoxCvs[kExtendedBoxCount] = {110, 105, 109, 103, 104, 106};

// When wholeNumber yields no value for the range 0 to 255, the byte is taken as 0.
int tableByte(const Context& ctx, int cv)
{
    const std::optional<int> value = wholeNumber(ctx.editor.cv_tabelle(cv, Current), 0, 255);
    return value.value_or(0);
}

} // namespace

ValueBox editorBoxOf(ExtendedBox box)
{
    // Indexed by the ExtendedBox value, so this order must match the enum's.
    const ValueBox boxes[kExtendedBoxCount] = {ValueBox::BrakeStep,  ValueBox::StartStep,
                                               ValueBox::RightBlink, ValueBox::HaltTime,
                                               ValueBox::LeftBefore, ValueBox::LeftAfter};
    return boxes[int(box)];
}

ExtendedSettings loadExtendedSettings(const Context& ctx, AutomaticKind kind)
{
    ExtendedSettings settings;
    for (int i = 0; i < kExtendedBoxCount; ++i)
        settings.values[std::size_t(i)] = ctx.editor.cv_tabelle(kBoxCvs[i], Current);

    const int cv21 = tableByte(ctx, 21);
    // Only 4, 8 and 24 choose a source; any other value leaves tsop at -1. 8 counts only for the
    // bus, whose dialog alone has the button for index 1.
    if (cv21 == 4)
        settings.tsop = 0;
    else if (cv21 == 8 && kind == AutomaticKind::Bus)
        settings.tsop = 1;
    else if (cv21 == 24)
        settings.tsop = 2;

    const int cv112 = tableByte(ctx, 112);
    // CV112 packs the lighting. A whole value of 1 to 3 picks blinker 0 to 2, value 4 is light 2,
    // and 8, 16, 32, 64 and 128 are the five lights. Example: 44 = 32 + 8 + 4 gives licht2, lights
    // 0 and 2, and no blinker, since 44 is above 3.
    if (cv112 >= 1 && cv112 <= 3)
        settings.blinker = cv112 - 1;
    settings.licht2 = (cv112 & 4) != 0;
    for (int i = 0; i < 5; ++i)
        settings.lights[std::size_t(i)] = (cv112 & (8 << i)) != 0;
    return settings;
}

void choosePreset(ExtendedSettings& settings, int option)
{
    // Stored from 1 so that 0 can mean that no preset was chosen, which okClicked refuses.
    settings.preset = option + 1;
    settings.licht2 = option == 1 || option == 3;
    settings.blinker = 2;
}

std::optional<std::pair<ExtendedBox, BoxFault>> firstFaultyBox(const ExtendedSettings& settings)
{
    // Boxes are tried in ExtendedBox order, so with several faults the one earliest in the record
    // is reported.
    for (int i = 0; i < kExtendedBoxCount; ++i) {
        const ExtendedBox box = ExtendedBox(i);
        if (const std::optional<BoxFault> fault = checkBox(editorBoxOf(box), settings.values[std::size_t(i)]))
            return std::pair{box, *fault};
    }
    return std::nullopt;
}

AutomaticRecord recordOf(const ExtendedSettings& settings, AutomaticRecord record)
{
    for (int i = 0; i < kExtendedBoxCount; ++i)
        record[std::size_t(i + 1)] = qint16(boxValue(settings.values[std::size_t(i)]));
    record[7] = settings.licht2 ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        record[std::size_t(8 + i)] = settings.blinker == i ? -1 : 0;
    record[11] = 0;
    for (int i = 0; i < 5; ++i)
        record[std::size_t(12 + i)] = settings.lights[std::size_t(i)] ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        record[std::size_t(17 + i)] = settings.tsop == i ? -1 : 0;
    return record;
}
