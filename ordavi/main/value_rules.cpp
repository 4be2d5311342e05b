#include "main/value_rules.h"

#include "formats/number_text.h"
#include "main/cv_spans.h"
#include "main/value_forms.h"

namespace {
const QString kAccessCode = QStringLiteral("5807");
// "On this decoder (firmware 0 or 1) CV22 can only be set to 0."
constexpr int kCv22OnlyZero = 949;

int typedNumber(const RuleEditor& editor)
{
    return leadingInt(editor.valueText());
}

void refuseAndRevert(RuleEditor& editor)
{
    editor.refuse();
    editor.setValueText(editor.currentValue());
}

// A refused value, also by a malformed permitted-values text, is taken back; the check goes on.
RuleEnd listOutcome(bool admitted, RuleEditor& editor)
{
    if (!admitted)
        refuseAndRevert(editor);
    return RuleEnd::Continue;
}

// Inside the bounds the value stands; outside, the box shows the nearer bound and nothing is
// stored until the user confirms again.
RuleEnd rangeTest(const RangeBounds& bounds, RuleEditor& editor)
{
    const int v = typedNumber(editor);
    if (bounds.lo <= v && v <= bounds.hi)
        return RuleEnd::Continue;
    editor.refuse();
    if (v < bounds.lo)
        editor.setValueText(QString::number(bounds.lo));
    if (typedNumber(editor) > bounds.hi)
        editor.setValueText(QString::number(bounds.hi));
    return RuleEnd::Halt;
}

// CV69 takes 0 to 28 and 100; other values up to 100 become 0.
RuleEnd cv69Rule(RuleEditor& editor)
{
    const int v = typedNumber(editor);
    if (v < 0 || v > 100) {
        refuseAndRevert(editor);
    } else if (v > 28 && v != 100) {
        editor.refuse();
        editor.setValueText(QStringLiteral("0"));
    }
    return RuleEnd::Continue;
}

// The last steps the vehicle and trailer rules share.
RuleEnd defaultTail(const RuleInputs& in, RangeBounds& bounds, RuleEditor& editor)
{
    if (in.permitted == QStringLiteral("0"))
        return RuleEnd::Continue;
    if (in.chooserCv == 69)
        return cv69Rule(editor);
    if (!rangeRuleBounds(in.permitted, bounds))
        return listOutcome(false, editor);
    return rangeTest(bounds, editor);
}

RuleEnd vehicleRules(const RuleInputs& in, RuleEditor& editor)
{
    const int cv = in.aktuelle_cv;
    const QString typed = editor.valueText();
    const int v = typedNumber(editor);
    RangeBounds bounds;
    if (in.decoder_sublevel == 4) {
        if (within(cv, {{19, 19},
                        {57, 57},
                        {60, 60},
                        {111, 111},
                        {160, 160},
                        {162, 173},
                        {176, 177},
                        {180, 188},
                        {190, 200}}))
            return listOutcome(slashListAdmits(in.permitted, typed, v, bounds), editor);
        if (cv == 58 || cv == 189)
            return listOutcome(commaListAdmits(in.permitted, typed, v), editor);
        if (cv == 62)
            return listOutcome(fixedValueListAdmits(in.permitted, typed, v, bounds), editor);
        if (cv == 161)
            return listOutcome(bit7RuleAdmits(in.permitted, v), editor);
    } else {
        if (within(cv, {{19, 19}, {57, 57}, {60, 60}, {111, 111}, {160, 175}}))
            return listOutcome(slashListAdmits(in.permitted, typed, v, bounds), editor);
        if (cv == 25) {
            const bool admitted = typed == QStringLiteral("0") || typed == QStringLiteral("1") ||
                                  typed == QStringLiteral("4") || typed == QStringLiteral("16") ||
                                  typed == QStringLiteral("17") || typed == QStringLiteral("20");
            return listOutcome(admitted, editor);
        }
        if (cv == 58)
            return listOutcome(commaListAdmits(in.permitted, typed, v), editor);
        if (cv == 62)
            return listOutcome(fixedValueListAdmits(in.permitted, typed, v, bounds), editor);
    }

    if (cv == 22) {
        // The MV07 and MV08 take the values of their firmware's list from firmware 2 on; before it,
        // where they have no battery part, a new value can only be 0. Any other value is refused
        // once, and the decoder's value comes back and stands: tested on, it would be refused a
        // second time or clamped to a value nobody typed.
        const bool mv0708 = in.decoder_typ == 7 || in.decoder_typ == 8;
        if (mv0708 && in.firmware_nr >= 2) {
            if (slashListAdmits(in.permitted, typed, v, bounds))
                return RuleEnd::Continue;
            return listOutcome(false, editor);
        }
        if (mv0708) {
            const QString current = editor.currentValue();
            if (v != 0 && (!holdsCvValue(current) || v != leadingInt(current))) {
                editor.refuseWithReason(kCv22OnlyZero);
                editor.setValueText(current);
                return RuleEnd::Continue;
            }
            editor.setValueText(v == 0 ? QStringLiteral("0") : current);
        } else if (editor.askAccessCode() != kAccessCode) {
            return RuleEnd::AccessDenied;
        }
    }
    return defaultTail(in, bounds, editor);
}

RuleEnd trailerRules(const RuleInputs& in, RuleEditor& editor)
{
    const int cv = in.aktuelle_cv;
    const QString typed = editor.valueText();
    const int v = typedNumber(editor);
    RangeBounds bounds;
    if (within(cv, {{19, 19}, {57, 57}, {60, 60}, {111, 111}, {160, 160}, {162, 181}}))
        return listOutcome(slashListAdmits(in.permitted, typed, v, bounds), editor);
    if (cv == 58)
        return listOutcome(commaListAdmits(in.permitted, typed, v), editor);
    if (cv == 62)
        return listOutcome(fixedValueListAdmits(in.permitted, typed, v, bounds), editor);
    if (cv == 22 && editor.askAccessCode() != kAccessCode)
        return RuleEnd::AccessDenied;
    return defaultTail(in, bounds, editor);
}

RuleEnd receiverRules(const RuleInputs& in, RuleEditor& editor)
{
    const int cv = in.aktuelle_cv;
    if (within(cv, {{120, 135}, {140, 155}, {168, 175}})) {
        if (bitListAdmits(in.permitted, typedNumber(editor)))
            return RuleEnd::Continue;
        refuseAndRevert(editor);
        return RuleEnd::Halt;
    }
    // The receiver's CV22 cannot be changed in the value box.
    if (cv == 22)
        editor.setValueText(editor.currentValue());
    if (in.permitted == QStringLiteral("0"))
        return RuleEnd::Continue;
    RangeBounds bounds;
    if (in.permitted.contains(QLatin1Char('-'))) {
        if (!rangeRuleBounds(in.permitted, bounds))
            return listOutcome(false, editor);
        return rangeTest(bounds, editor);
    }
    if (in.permitted.contains(QStringLiteral("oder"))) {
        const auto range = cv == 29 ? RangeBounds{0, 32} : receiverOrRange(in.permitted);
        if (!range)
            return listOutcome(false, editor);
        return rangeTest(*range, editor);
    }
    if (in.permitted.contains(QLatin1Char('/')))
        return listOutcome(receiverSlashListAdmits(in.permitted, editor.valueText()), editor);
    return rangeTest(bounds, editor);
}
} // namespace

RuleEnd applyFamilyRules(const RuleInputs& in, RuleEditor& editor)
{
    if (in.decoder_typ == 80)
        return receiverRules(in, editor);
    if (in.decoder_typ == 57)
        return trailerRules(in, editor);
    return vehicleRules(in, editor);
}
