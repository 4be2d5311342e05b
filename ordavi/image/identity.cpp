/*
 * Lists and stores the identification block: processor flags and list version from byte 192, the
 * layout version from bytes 1 and 2, the identity byte, three 8-byte texts, and an 8-byte
 * signature from bytes 505 to 512. A signature led by C, J, S, M or F is written as a date line
 * from its coded day, month and year characters and split into the signatur parts. The
 * IdentityForm decides each family's summary, captions and suffix.
 */
#include "image/identity.h"

#include "app/context.h"
#include "app/decoder_version.h"
#include "app/texts_by_number.h"
#include "image/decoding.h"
#include "image/list_image.h"
#include "image/memory_layout.h"

QString signatureDayText(int code)
{
    // The code is read as two BCD digits: 0x25 (37) gives "25", while 0x32, 0x0A and 0 give an
    // empty text.
    const int high = code >> 4, low = code & 0x0F;
    if (low > 9 || code == 0 || high > 3 || (high == 3 && low > 1))
        return {};
    return QString::number(high) + QString::number(low);
}

std::optional<int> signatureYear(int code)
{
    // Four ranges map to consecutive years: 6 to 25 give 2000 to 2019, 32 to 41 give 2020 to 2029,
    // 48 to 57 give 2030 to 2039, and 64 to 73 give 2040 to 2049.
    if (code >= 6 && code <= 25)
        return code + 1994;
    if (code >= 32 && code <= 41)
        return code + 1988;
    if (code >= 48 && code <= 57)
        return code + 1982;
    if (code >= 64 && code <= 73)
        return code + 1976;
    return std::nullopt;
}

std::optional<int> signatureMonthTextNumber(int code)
{
    if (code >= 1 && code <= 12)
        return 413 + code;
    // Codes 16 to 18 reach the same texts as 10 to 12: 17 gives 424, as 11 does.
    if (code >= 16 && code <= 18)
        return 423 + code - 16;
    return std::nullopt;
}

bool isDatedSignature(const QString& signature)
{
    return !signature.isEmpty() && QStringLiteral("CJSMF").contains(signature.at(0));
}

namespace {

// The date line: letter, day, month, the year the signature holds, serial digits and the rest.
// Returns the whole line; `datePart` receives it up to the year.
QString dateLine(Decoding& d, const QString& s, QString& datePart)
{
    // Needs eight characters: index 0 is the letter, 1 the year, 3 the day and 5 the month, while
    // 2, 4, 6 and 7 form the serial and rest. Letter C with year code 23, day code 7 and month
    // code 3 starts "C 07. ", then text 416, then " 2017".
    QString line = s.at(0) + QStringLiteral(" ");
    line += signatureDayText(s.at(3).unicode());
    line += QStringLiteral(". ");
    if (const auto month = signatureMonthTextNumber(s.at(5).unicode()))
        line += d.text(*month);
    line += QStringLiteral(" 20");
    if (const auto year = signatureYear(s.at(1).unicode()))
        line += QString::number(*year % 100).rightJustified(2, u'0');
    datePart = line;
    line += QStringLiteral(" #") + s.at(2) + s.at(4) + u' ' + s.at(6) + s.at(7);
    return line;
}

void signatureParts(Context& ctx, const QString& s)
{
    ctx.decoding.signatur_teil1 = QString(s.at(0));
    if (const auto year = signatureYear(s.at(1).unicode()))
        ctx.decoding.signatur_teil2 = *year;
    ctx.decoding.signatur_teil5 = int(s.at(2).unicode()) - 48;
    const int day = s.at(3).unicode();
    const QString dayText = signatureDayText(day);
    ctx.decoding.signatur_teil3 = dayText.isEmpty() ? QVariant(day) : QVariant(dayText);
    ctx.decoding.signatur_teil6 = int(s.at(4).unicode()) - 48;
    // Months 10 to 12 written as plain numbers stay numbers here.
    const int month = s.at(5).unicode();
    const auto monthText = signatureMonthTextNumber(month);
    if (monthText && !(month >= 10 && month <= 12))
        ctx.decoding.signatur_teil4 = messageText(ctx, *monthText);
    else
        ctx.decoding.signatur_teil4 = month;
    ctx.decoding.signatur_rest = QString(s.at(6)) + s.at(7);
}

// An opened list's signature line as the list stored it: written out once, never decoded again.
void listedSignature(Decoding& d, const IdentityForm& form)
{
    const QString line = d.listed->signatureLine;
    d.add(line);
    if (isDatedSignature(line)) {
        if (const auto tail = form.datedCaption(d, line))
            d.view.programmKennung.caption += *tail;
    }
    d.ctx.decoder.ident_text4 = line;
}

} // namespace

void decodeIdentity(Decoding& d, const IdentityForm& form, int decoderTyp)
{
    Context& ctx = d.ctx;
    const int b192 = d.byte(192);
    // A byte 192 of 0 marks the ATmega168 and any other value the ATmega328; the byte is also kept
    // as the list version.
    ctx.decoder.ist_atmega168 = b192 == 0;
    ctx.decoder.ist_atmega328 = b192 != 0;
    ctx.decoder.listen_version = b192;
    setDecoderVersion(ctx, layoutText(memoryLayout(decoderTyp, d.byte(1), d.byte(2))));

    const QString wert = valueText(d.byte(form.wertPosition));
    d.add(QStringLiteral(" "));
    d.add(d.text(447));
    d.add(wert);
    d.add(QStringLiteral(" "));
    d.add(d.text(448));
    ctx.decoder.ident_wert59 = wert;

    const QString text1 = d.chars(481, 488);
    d.add(text1);
    ctx.decoder.ident_text1 = text1;
    // The Programm_Kennung caption is built in three steps: text1 here, text3 below, then the
    // dated tail. Reordering them changes the caption.
    d.view.programmKennung = {QStringLiteral("| ") + text1, true};
    // The summary reads column 2 as it stands, so the CV steps that store those values must run
    // before this call for it to show this image's values.
    d.view.cvZeile = {form.summary(d), true};
    ctx.decoding.ident_feld_a = text1;

    const QString text2 = d.chars(489, 496);
    d.add(text2);
    ctx.decoder.ident_text2 = text2;

    const QString text3 = d.chars(497, 504);
    d.add(text3);
    ctx.decoder.ident_text3 = text3;
    d.view.programmKennung.caption += QStringLiteral(" | ") + text3;
    ctx.decoding.ident_feld_b = text3;

    // An opened list's signature stays as stored: the raw signature decoding, hilfs_text and the
    // signatur parts below are skipped.
    if (d.listed) {
        listedSignature(d, form);
        return;
    }
    const QString s = d.chars(505, 512);
    if (isDatedSignature(s)) {
        QString datePart;
        const QString line = dateLine(d, s, datePart);
        ctx.decoding.ident_zeile = datePart;
        d.add(line);
        if (const auto tail = form.datedCaption(d, line))
            d.view.programmKennung.caption += *tail;
    } else {
        d.add(s + form.undatedSuffix);
    }
    if (form.keepHilfsText)
        ctx.decoding.hilfs_text = s;
    ctx.decoder.ident_text4 = s;
    signatureParts(ctx, s);
}

QString vehicleSummary(Decoding& d)
{
    QString summary;
    for (int cv : {2, 5, 24, 25, 27, 28, 69, 100, 113}) {
        if (!summary.isEmpty())
            summary += u' ';
        summary += QStringLiteral("CV") + QString::number(cv) + u'=' + d.value(cv);
    }
    return summary;
}
