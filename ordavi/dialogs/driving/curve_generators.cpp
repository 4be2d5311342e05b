/*
 * Generates speed-step curves from values the user types, with one generator per Curve value,
 * chosen by runCurve. Each generator asks for its entries in order through ask. ask repeats the
 * input box until an entry passes that generator's test, shows each refusal and stops on an empty
 * answer. A stop returns the outcome untouched. A finished run carries a table of step positions
 * from a table builder and a code from 1 to 6, and curveDescription gives the text number that
 * describes each curve.
 */
#include "dialogs/driving/curve_generators.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/driving_numbers.h"
#include "platform/ui.h"

#include <functional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A typed entry: its number and its text as the user typed it.
struct Entry
{
    // typed is kept beside the number so that a value can be shown as the user wrote it, as in
    // step 28's refusal and in valueText.
    double value = 0;
    QString typed;
};

// Text A, the value and text B, one blank on either side of the value.
QString around(const Context& ctx, int a, const QString& value, int b)
{
    return messageText(ctx, a) + QLatin1Char(' ') + value + QLatin1Char(' ') + messageText(ctx, b);
}

// The refusal of an entry; the empty text accepts it.
using EntryTest = std::function<QString(const Entry&)>;

// Asks until an entry passes its test. An empty answer (Cancel too) ends the generator; an answer
// that is no number is asked again.
std::optional<Entry> ask(Context& ctx, const QString& prompt, const EntryTest& test)
{
    // An answer that is no number is asked again without a message. A refused number is shown and
    // also left in ctx.texts.meldung.
    for (;;) {
        const QString typed = ctx.ui.inputBox(prompt, messageText(ctx, 266));
        if (typed.isEmpty())
            return std::nullopt;
        const std::optional<double> number = userNumber(typed);
        if (!number)
            continue;
        const Entry entry{*number, typed};
        const QString refusal = test(entry);
        if (refusal.isEmpty())
            return entry;
        ctx.texts.meldung = refusal;
        ctx.ui.message(refusal);
    }
}

// Step 1 from 3 up to, not including, `below`; `tooHigh` is the message beyond.
EntryTest step1Test(const Context& ctx, double below, QString tooHigh)
{
    // ctx is captured by reference, so the test must not outlive the Context. For example, with
    // top 255, below is 227: 2 is refused with text 260, 226 passes, and 227 is refused with
    // tooHigh.
    return [&ctx, below, tooHigh](const Entry& e) {
        if (e.value < 3)
            return messageText(ctx, 260);
        return e.value >= below ? tooHigh : QString();
    };
}

// Step 28 above `above` (shown as `aboveText`) and at most the scale top.
EntryTest step28Test(const Context& ctx, int top, double above, const QString& aboveText)
{
    // The top is checked first. With above equal to step 1 + 28, and step 1 being 10, a value of
    // 38 is refused and 39 up to the top passes.
    return [&ctx, top, above, aboveText](const Entry& e) {
        if (e.value > top)
            return around(ctx, 258, QString::number(top), 261);
        if (e.value <= above)
            return messageText(ctx, 262) + QLatin1Char(' ') + aboveText + QLatin1Char(' ') + kCrLf +
                   messageText(ctx, 263);
        return QString();
    };
}

// The two entries of the generators between step 1 and step 28.
std::optional<std::pair<Entry, Entry>> askStep1And28(Context& ctx, int top)
{
    // Step 1 must stay below top − 28, so that the range for step 28, above step 1 + 28 and at
    // most the top, is never empty.
    const auto e1 = ask(ctx, messageText(ctx, 271),
                        step1Test(ctx, top - 28, around(ctx, 258, QString::number(top), 259)));
    if (!e1)
        return std::nullopt;
    const auto e28 = ask(ctx, messageText(ctx, 267), step28Test(ctx, top, e1->value + 28, e1->typed));
    if (!e28)
        return std::nullopt;
    return std::pair{*e1, *e28};
}

void straightOutcome(CurveOutcome& out, const StepPositions& positions, int code)
{
    // This is used for every generator whose table becomes working values, the three-point and
    // raised ones included. Log and Expo set their fields in runCurve without it.
    out.completed = true;
    out.positions = positions;
    out.setsWorkingValues = true;
    out.code = code;
}

CurveOutcome standard(const CurveInputs& in)
{
    CurveOutcome out;
    if (in.speedValues) {
        // Nothing is asked here. With speed values the line runs from 10 to 80, otherwise from 45
        // to the scale top.
        straightOutcome(out, straightTable(10, 80), 1);
        out.lastWorkingValue = 80;
        out.valueText = QStringLiteral("10");
    } else {
        straightOutcome(out, straightTable(45, in.scaleTop), 1);
        out.lastWorkingValue = in.scaleTop;
        out.valueText = QStringLiteral("45");
    }
    return out;
}

CurveOutcome fromStep1(Context& ctx, const CurveInputs& in)
{
    CurveOutcome out;
    // Step 28 stays at opening28, so step 1 must run from 3 to below opening28 − 28; for example,
    // opening28 200 allows 3 up to below 172.
    const auto e1 =
        ask(ctx, messageText(ctx, 271),
            step1Test(ctx, in.opening28 - 28, around(ctx, 258, QString::number(in.opening28), 268)));
    if (!e1)
        return out;
    straightOutcome(out, straightTable(e1->value, in.opening28), 2);
    out.lastWorkingValue = in.opening28;
    out.valueText = e1->typed;
    return out;
}

CurveOutcome fromStep28(Context& ctx, const CurveInputs& in)
{
    CurveOutcome out;
    // Step 1 stays at opening1, and step 28 must exceed opening1 + 28 without passing the scale
    // top. This generator leaves lastWorkingValue and valueText as they were made.
    const auto e28 = ask(ctx, messageText(ctx, 267),
                         step28Test(ctx, in.scaleTop, in.opening1 + 28, QString::number(in.opening1)));
    if (e28)
        straightOutcome(out, straightTable(in.opening1, e28->value), 3);
    return out;
}

CurveOutcome threePoints(Context& ctx, const CurveInputs& in)
{
    CurveOutcome out;
    const int top = in.scaleTop;
    const auto e1 = ask(ctx, messageText(ctx, 271),
                        step1Test(ctx, top - 28, around(ctx, 258, QString::number(top), 259)));
    if (!e1)
        return out;
    // Step 14 must be at least step 1 + 15 and below top − 15. With step 1 at 10 and top 255, that
    // is 25 up to below 240. Step 28 must then exceed step 14 + 14 and be at most the top.
    const auto e14 = ask(ctx, messageText(ctx, 270), [&](const Entry& e) {
        if (e.value < e1->value + 15)
            return around(ctx, 262, shownNumber(e1->value + 14), 261);
        if (e.value >= top - 15)
            return around(ctx, 258, shownNumber(top - 15), 261);
        return QString();
    });
    if (!e14)
        return out;
    const auto e28 = ask(ctx, messageText(ctx, 267), [&](const Entry& e) {
        if (e.value > top)
            return around(ctx, 258, QString::number(top), 261);
        if (e.value <= e14->value + 14)
            return around(ctx, 262, shownNumber(e14->value + 14), 261) + kCrLf + kCrLf;
        return QString();
    });
    if (e28)
        straightOutcome(out, threePointTable(e1->value, e14->value, e28->value), 4);
    return out;
}

// A run of steps from its first to its last value, as the raised table's question names them.
QString stepRun(int first, int last)
{
    // The values are separated by an en dash, so stepRun(45, 255) gives " 45 – 255".
    return QStringLiteral(" %1 \u2013 %2").arg(first).arg(last);
}

CurveOutcome raised(Context& ctx, const CurveInputs& in)
{
    CurveOutcome out;
    // The question says what each answer starts from, so that No is not taken for "no raise".
    ctx.texts.meldung = messageText(ctx, 269) + kCrLf + messageText(ctx, 760) +
                        stepRun(in.decoderStep1, in.decoderStep28) + kCrLf + messageText(ctx, 761) +
                        stepRun(45, in.scaleTop);
    ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung, Buttons::YesNo);
    // Yes starts from the decoder's own steps 1 and 28; any other answer starts from 45 up to the
    // scale top. raiseLimit of the chosen run bounds the raise.
    const bool fromDecoder = ctx.texts.antwort == Answer::Yes;
    const int start = fromDecoder ? in.decoderStep1 : 45;
    const int top = fromDecoder ? in.decoderStep28 : in.scaleTop;
    const int limit = raiseLimit(start, top);
    const auto raise = ask(ctx, messageText(ctx, 272), [&](const Entry& e) {
        if (e.value > limit)
            return around(ctx, 264, QString::number(limit), 261);
        // A negative raise would lift the straight part above the top.
        if (e.value < 0)
            return around(ctx, 262, QStringLiteral("0"), 261);
        return QString();
    });
    if (!raise)
        return out;
    // The raise goes through roundHalfEven before the table is built. The outcome takes code 1, as
    // the standard curve does, and names its start as the value text.
    straightOutcome(out, raisedTable(start, top, roundHalfEven(raise->value)), 1);
    out.lastWorkingValue = top;
    out.valueText = QString::number(start);
    return out;
}

} // namespace

int curveDescription(Curve curve)
{
    // Steps1And28 and Steps1_14_28 share text 392, and 0 comes back only for a value outside the
    // listed ones.
    switch (curve) {
    case Curve::Standard:
        return 303;
    case Curve::FromStep1:
        return 394;
    case Curve::FromStep28:
        return 395;
    case Curve::Steps1And28:
    case Curve::Steps1_14_28:
        return 392;
    case Curve::Log:
        return 397;
    case Curve::Expo:
        return 396;
    case Curve::Raised:
        return 393;
    }
    return 0;
}

CurveOutcome runCurve(Context& ctx, Curve curve, const CurveInputs& in)
{
    // Five curves have their own generator. Steps1And28, Log and Expo break out of the switch to
    // share the step 1 and step 28 questions below.
    switch (curve) {
    case Curve::Standard:
        return standard(in);
    case Curve::FromStep1:
        return fromStep1(ctx, in);
    case Curve::FromStep28:
        return fromStep28(ctx, in);
    case Curve::Steps1_14_28:
        return threePoints(ctx, in);
    case Curve::Raised:
        return raised(ctx, in);
    case Curve::Steps1And28:
    case Curve::Log:
    case Curve::Expo:
        break;
    }
    CurveOutcome out;
    const auto entries = askStep1And28(ctx, in.scaleTop);
    if (!entries)
        return out;
    const auto& [e1, e28] = *entries;
    if (curve == Curve::Steps1And28) {
        straightOutcome(out, straightTable(e1.value, e28.value), 4);
        return out;
    }
    // Log and Expo finish without setsWorkingValues or lastWorkingValue; they flag their curve
    // kind instead and take codes 5 and 6.
    out.completed = true;
    if (curve == Curve::Log) {
        out.positions = logTable(e1.value, e28.value);
        out.logCurve = true;
        out.code = 5;
    } else {
        out.positions = expoTable(e1.value, e28.value);
        out.expoCurve = true;
        out.code = 6;
    }
    return out;
}
