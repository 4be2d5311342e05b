/*
 * Reads the battery decoder's two readings and its CV bytes (mostly at CV + 631) from the image
 * held by Decoding, lists them with their voltages, and turns warnings, mismatches and the user's
 * answers into one AkkuEnd. akku_auswertung runs the steps in a fixed order: the battery-kind
 * query, the first reading and its kind check, the lines of CV163 to CV171, equalise, the second
 * reading with CV173, then offerThresholds. Every message goes through show. Any step that writes
 * a CV through rewrite ends the run at once. State shared between the steps lives in ctx.decoding
 * and ctx.editor.
 */
#include "image/akku_logic.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "image/akku_values.h"
#include "image/decoding.h"
#include "platform/ui.h"

#include <algorithm>
#include <iterator>

namespace {

const QString kBreak = QStringLiteral("\r\n");

// Every message of the battery logic passes through here, so ctx.texts.antwort holds the answer to
// the latest of them; the return value is that same answer.
int show(Decoding& d, const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok)
{
    d.ctx.texts.antwort = d.ctx.ui.messageBox({text, buttons, Icon::None, 0, title});
    return d.ctx.texts.antwort;
}

// Texts 607 to 611, the advice that closes the zero and too-high warnings.
QString advice(Decoding& d, bool breakAfterLast)
{
    QString text;
    // A break goes between each pair of the five texts, and after the last only on request, so
    // with breakAfterLast false the text has four breaks and ends on text 611.
    for (int n = 607; n <= 611; ++n)
        text += d.text(n) + (n < 611 || breakAfterLast ? kBreak : QString());
    return text;
}

void zeroMessage(Decoding& d, const QString& title)
{
    // Texts 497 to 499 with blank lines around them, then the advice with a closing break; `title`
    // names the reading that was zero.
    show(d,
         d.text(497) + kBreak + kBreak + d.text(498) + kBreak + d.text(499) + kBreak + kBreak +
             advice(d, true),
         title);
}

// Writes a CV the user or the decoder's own rule asked for; the decoder then ends and the
// read-out reads the decoder again once, from the event loop.
AkkuEnd rewrite(Decoding& d, const AkkuLink& link, int cv, int value)
{
    // Set before the write, because schreibeCv expects aktuelle_cv to name the CV it writes.
    d.ctx.editor.aktuelle_cv = cv;
    d.ctx.texts.meldung = d.text(478);
    show(d, d.ctx.texts.meldung, QStringLiteral("CV%1").arg(cv));
    link.schreibeCv(cv, value);
    // Both callers return Rewritten straight on, so no further line of this run is listed after a
    // write.
    d.ctx.decoding.neu_lesen_anstehend = true;
    return AkkuEnd::Rewritten;
}

// The battery kind typed by the user: 1 to 6, or nothing when the query is cancelled or left
// empty. Any other answer is told and the query asked again.
std::optional<int> askBatteryKind(Decoding& d)
{
    // The caption text is shown once, before the first input box.
    show(d, QStringLiteral("CV162 ") + captionText(d.ctx, 987));
    for (;;) {
        // Trimmed, so an answer of only spaces counts the same as a cancelled or empty query.
        const QString typed = d.ctx.ui.inputBox(QStringLiteral("CV162 1-4"), d.text(266), {}).trimmed();
        if (typed.isEmpty())
            return std::nullopt;
        bool ok = false;
        // toInt accepts a leading zero, so "03" gives kind 3; "7", "x" or "1.5" fail the test
        // below and lead to text 946.
        const int kind = typed.toInt(&ok);
        if (ok && kind >= 1 && kind <= 6)
            return kind;
        show(d, QStringLiteral("CV162: ") + typed + kBreak + d.text(946), QStringLiteral("CV162"));
    }
}

bool warnFirstReading(Decoding& d, KindCheck check)
{
    const QString cv162 = d.value(162);
    // TooLow shows the value of CV162, the first voltage and parts of texts 514 and 521, then
    // marks akku_korrektur1.
    if (check == KindCheck::TooLow) {
        const QString t514 = d.text(514);
        show(d, QStringLiteral("CV162 = ") + cv162 + kBreak + d.text(857) + QStringLiteral(" = ") +
                    d.ctx.decoding.akku_spannung + kBreak + d.text(596) + kBreak + kBreak + t514.mid(4, 20) +
                    kBreak + t514.mid(25) + kBreak + d.text(521).mid(9) + kBreak);
        d.ctx.decoding.akku_korrektur1 = true;
        return true;
    }
    if (check == KindCheck::TooHigh) {
        // TooHigh only arises for a CV162 of "1" to "6", so cv162.toInt() is a valid kind for
        // tooHighText.
        show(d, d.text(tooHighText(cv162.toInt())) + kBreak + kBreak + advice(d, false));
        return true;
    }
    // NotChecked and Accepted show nothing and let the detailed listing go on.
    return false;
}

AkkuEnd plainListing(Decoding& d)
{
    // Each CV is listed plainly from byte CV + 631 (CV163 from byte 794), with no voltage and no
    // check.
    for (int cv = 163; cv <= 175; ++cv)
        d.plainCv(cv, cv + 631);
    show(d, d.text(598));
    return AkkuEnd::Warning;
}

void listCv163to166(Decoding& d)
{
    for (int cv = 163; cv <= 166; ++cv) {
        const int b = d.byte(cv + 631);
        const QString label = QStringLiteral("CV%1 = ").arg(cv);
        // A byte of 128 or more is split into 128 and the rest: b = 130 gives "CV163 = 128+2 =
        // 130".
        d.add(b >= 128 ? label + QStringLiteral("128+%1 = %2").arg(b - 128).arg(b) : label + valueText(b));
        d.store(cv, valueText(b));
    }
    d.add(QStringLiteral(" "));
}

void listThresholds(Decoding& d)
{
    Context& ctx = d.ctx;
    // CV174 to CV176 are stored without a line of their own; CV171 is stored again in the loop
    // below from the same byte.
    for (int cv : {171, 174, 175, 176})
        d.store(cv, valueText(d.byte(cv + 631)));
    // Bytes 805 and 806 are CV174 and CV175 by the CV + 631 rule; their difference shifts every
    // threshold before its voltage is computed.
    ctx.decoding.cv174_wert = d.byte(805);
    ctx.decoding.cv175_wert = d.byte(806);
    QStringList withoutVoltage;
    for (int cv = 167; cv <= 171; ++cv) {
        const int b = d.byte(cv + 631);
        const int x = b + ctx.decoding.cv174_wert - ctx.decoding.cv175_wert;
        // Doubled to the scale of a raw reading: b = 100, CV174 = 3 and CV175 = 1 give x = 102,
        // and voltageOf(204) gives 1,75 (or 1.75, by locale).
        const auto voltage = voltageOf(2 * x);
        // Holds only the latest threshold's text; the second reading in akku_auswertung overwrites
        // it afterwards.
        ctx.decoding.akku_spannung2 = voltage ? voltage->text : QStringLiteral("---");
        d.add(QStringLiteral("CV%1 = %2 Volt (%3)").arg(cv).arg(ctx.decoding.akku_spannung2).arg(x));
        d.store(cv, valueText(b));
        // Only x = 0 has no voltage; such CVs are gathered so that one message names them all.
        if (!voltage)
            withoutVoltage += QStringLiteral("CV%1").arg(cv);
    }
    d.add(QStringLiteral(" "));
    if (!withoutVoltage.isEmpty())
        show(d, withoutVoltage.join(QStringLiteral(", ")) + QStringLiteral(": ") + d.text(633) + kBreak +
                    kBreak + d.text(94) + kBreak + kBreak + d.text(100));
}

// Keeps CV162 and CV172 equal after the user wrote one of them with the single write.
std::optional<AkkuEnd> equalise(Decoding& d, const AkkuLink& link)
{
    Context& ctx = d.ctx;
    // Stored before the comparison, so d.value(172) is this read's value.
    d.store(172, valueText(d.byte(803)));
    if (d.value(162) == d.value(172))
        return std::nullopt;
    // A confirmed CV162 wins over a confirmed CV172; with neither flag set, a mismatch is only
    // listed.
    const int from = ctx.decoding.cv162_bestaetigt ? 162 : ctx.decoding.cv172_bestaetigt ? 172 : 0;
    if (from == 0)
        return std::nullopt;
    const int to = from == 162 ? 172 : 162;
    show(d, QStringLiteral("CV%1 ").arg(to) + captionText(d.ctx, 987));
    bool ok = false;
    const int value = d.value(from).toInt(&ok);
    (from == 162 ? ctx.decoding.cv162_bestaetigt : ctx.decoding.cv172_bestaetigt) = false;
    // Only a value a byte can hold is copied: CV162 = 3 written and confirmed while CV172 reads 2
    // writes 3 into CV172 and ends the run.
    if (!ok || value < 0 || value > 255)
        return std::nullopt;
    (to == 172 ? ctx.decoding.cv172_neu : ctx.decoding.cv162_neu) = value;
    return rewrite(d, link, to, value);
}

// Whether the decoder can hold every threshold.
bool fitsBytes(const Thresholds& thresholds)
{
    return std::all_of(std::begin(thresholds.values), std::end(thresholds.values),
                       [](int v) { return v >= 0 && v <= 255; });
}

// "CV167 = v, CV168 = v, ..." for the five thresholds.
QString thresholdList(const Thresholds& thresholds)
{
    QStringList parts;
    for (int j = 0; j < 5; ++j)
        parts << QStringLiteral("CV%1 = %2").arg(167 + j).arg(thresholds.values[j]);
    return parts.join(QStringLiteral(", "));
}

// After the user wrote CV162: the second check, the state line and, on Yes, new thresholds.
AkkuEnd offerThresholds(Decoding& d, int w, int tenths)
{
    Context& ctx = d.ctx;
    const QString cv162 = d.value(162);
    // After a zero first reading tenths is 0, below the low of every kind 1 to 6, so such a run
    // ends here in the plain listing.
    const KindCheck check = checkBatteryKind(cv162, tenths);
    if (check == KindCheck::TooLow) {
        show(d, d.text(514) + kBreak + d.text(521));
        return plainListing(d);
    }
    if (check == KindCheck::TooHigh) {
        show(d, d.text(tooHighText(cv162.toInt())));
        return plainListing(d);
    }
    // stateText can give 0 (for 36 tenths, say); the line then starts with an empty name.
    const int state = stateText(tenths);
    ctx.texts.meldung = state ? d.text(state) : QString();
    // The reading is shown halved, with halves going to even: w = 501 gives 250.
    d.add(ctx.texts.meldung + QStringLiteral(" = ") + QString::number(nearestEven(w / 2.0)));
    ctx.texts.meldung = d.text(594) + kBreak + d.text(595);
    if (show(d, ctx.texts.meldung, {}, Buttons::YesNo) != Answer::Yes)
        return AkkuEnd::Normal;

    d.add(d.text(472));
    // Cleared once the user says Yes, so the offer is not made again until cv162_geschrieben is
    // set to 162 once more.
    ctx.decoding.cv162_geschrieben = 0;
    // Only bits 0 to 6 of CV173 form the step: 135 gives 7.
    const int step = numberOf(d.value(173)) & 127;
    const int offset = numberOf(d.value(174)) - numberOf(d.value(175));
    // A CV162 outside "1" to "6" passes the check as NotChecked; its kind matches no band and ends
    // in the message below.
    const auto thresholds = thresholdsFor(cv162.toInt(), tenths, w, step, offset);
    if (!thresholds) {
        // The user asked for thresholds; a reading no band of the type covers gets none, and
        // the user learns why.
        show(d, d.text(503) + kBreak + kBreak + QStringLiteral("CV162 = ") + cv162 + kBreak + d.text(857) +
                    QStringLiteral(" = ") + ctx.decoding.akku_spannung);
        return AkkuEnd::Normal;
    }
    d.add(d.text(thresholds->lineText));
    if (!fitsBytes(*thresholds)) {
        // A value the decoder cannot hold is never written; the user learns why nothing was.
        show(d, d.text(500) + kBreak + thresholdList(*thresholds));
        return AkkuEnd::Normal;
    }
    // The new values are only kept in ctx.decoding, with korrektur_anstehend set; nothing is
    // written to the decoder here.
    int* targets[5] = {&ctx.decoding.cv167_wert, &ctx.decoding.cv168_wert, &ctx.decoding.cv169_wert,
                       &ctx.decoding.cv170_wert, &ctx.decoding.cv171_wert};
    for (int j = 0; j < 5; ++j)
        *targets[j] = thresholds->values[j];
    ctx.decoding.korrektur_anstehend = true;
    return AkkuEnd::Normal;
}

} // namespace

AkkuEnd akku_auswertung(Decoding& d, const AkkuLink& link)
{
    Context& ctx = d.ctx;
    // A byte of 255 at 929 brings the battery-kind query before anything is listed; a cancelled
    // query goes on with the reading as it is.
    if (d.byte(929) == 255) {
        if (const auto kind = askBatteryKind(d)) {
            ctx.decoding.cv162_neu = *kind;
            return rewrite(d, link, 162, *kind);
        }
    }

    const int w = d.word(929);
    int tenths = 0;
    // A zero reading does not stop the run: lesen_aktiv is cleared, tenths stays 0 and the listing
    // goes on.
    if (w == 0) {
        ctx.decoding.akku_spannung = QStringLiteral("0");
        ctx.editor.cv_tabelle(162, 16) = QStringLiteral("0");
        zeroMessage(d, QStringLiteral("CV162"));
        ctx.decoding.lesen_aktiv = false;
    } else {
        ctx.editor.cv_tabelle(162, 16) = halfText(w);
        // voltageOf has a value for every w except 0, so the dereference holds in this branch.
        const Voltage voltage = *voltageOf(w);
        ctx.decoding.akku_spannung = voltage.text;
        tenths = voltage.tenths;
        // A warning replaces the detailed listing with plainListing and ends the run as Warning.
        if (warnFirstReading(d, checkBatteryKind(d.value(162), tenths)))
            return plainListing(d);
    }

    listCv163to166(d);
    listThresholds(d);
    // A copy between CV162 and CV172 ends the run here as Rewritten.
    if (const auto end = equalise(d, link))
        return *end;

    const int w2 = d.word(865);
    const QString cv172Line = QStringLiteral("CV172 = ") + d.value(172) + QStringLiteral("   || ");
    if (w2 == 0) {
        ctx.editor.cv_tabelle(172, 16) = QStringLiteral("0");
        ctx.decoding.akku_spannung2 = QStringLiteral("0");
        d.add(cv172Line + QStringLiteral("0 Volt"));
    } else {
        ctx.editor.cv_tabelle(172, 16) = halfText(w2);
        // As with the first reading, w2 is nonzero here, so voltageOf has a value.
        ctx.decoding.akku_spannung2 = voltageOf(w2)->text;
        d.add(cv172Line + ctx.decoding.akku_spannung2 +
              QStringLiteral(" Volt (%1)").arg(nearestEven(w2 / 2.0)));
    }
    d.store(173, valueText(d.byte(804)));
    d.add(QStringLiteral("CV173 = ") + valueText(d.byte(804)));
    // The zero case is handled after CV173's line, so that line is still listed.
    if (w2 == 0) {
        d.add(QStringLiteral(" "));
        zeroMessage(d, QStringLiteral("CV172"));
        ctx.decoding.lesen_aktiv = false;
        return AkkuEnd::ZeroSecond;
    }
    // New thresholds are offered only after the user wrote CV162, which cv162_geschrieben marks
    // with the value 162.
    if (ctx.decoding.cv162_geschrieben != 162)
        return AkkuEnd::Normal;
    return offerThresholds(d, w, tenths);
}
