/*
 * Builds the memory image a decoder reads when it shows an opened list, and captures two parts of
 * the list that outlast that run. ListedValues is what valueOf and the signature step read instead
 * of image bytes. ListIdentity is the recorded identity, which restore writes back over whatever
 * the run set.
 */
#include "image/list_image.h"

#include "app/context.h"
#include "image/cv_maps.h"
#include "image/decoding.h"

namespace {

void put(QByteArray& image, int position, int value)
{
    // Values are clamped to a byte: 300 is stored as 255, and -5 as 0.
    image[position - 1] = char(qBound(0, value, 255));
}

void putText(QByteArray& image, int position, const QString& text)
{
    // Latin-1 bytes are padded with spaces or cut to exactly eight: "ABC" becomes "ABC" followed
    // by five spaces.
    const QByteArray bytes = text.toLatin1().leftJustified(8, ' ', true);
    for (int i = 0; i < 8; ++i)
        image[position - 1 + i] = bytes[i];
}

} // namespace

QByteArray imageFromList(const Context& ctx, int decoderTyp)
{
    QByteArray image(imageSizeFor(decoderTyp), '\0');
    for (const CvMapRow& row : imageMapFor(decoderTyp))
        put(image, row.position, numberOf(ctx.editor.cv_tabelle(row.cv, 2)));
    const bool xt = decoderTyp == 80 || decoderTyp == 81;
    // The identity byte goes to 459 in an XT image and to 59 otherwise.
    put(image, xt ? 459 : 59, numberOf(ctx.decoder.ident_wert59));
    put(image, 192, ctx.decoder.listen_version);
    putText(image, 481, ctx.decoder.ident_text1);
    putText(image, 489, ctx.decoder.ident_text2);
    putText(image, 497, ctx.decoder.ident_text3);
    putText(image, 505, ctx.decoder.ident_text4);
    if (xt) {
        put(image, 478, ctx.decoder.xt_unterversion);
        put(image, 479, ctx.decoder.firmware_nr);
        put(image, 480, ctx.decoder.xt_version);
    } else {
        put(image, 72, ctx.decoder.decoder_sublevel);
        put(image, 73, ctx.decoder.firmware_nr);
        // 255 at byte 545 is what maintenanceText takes as no maintenance text; images shorter
        // than 545 bytes have no such byte.
        if (image.size() >= 545)
            put(image, 545, 255);
    }
    return image;
}

ListedValues ListedValues::from(const Context& ctx)
{
    ListedValues listed;
    // All 257 CVs, 0 to 256, are copied, whatever the family's map holds.
    for (int cv = 0; cv <= 256; ++cv)
        listed.values[cv] = ctx.editor.cv_tabelle(cv, 2);
    listed.signatureLine = ctx.decoder.ident_text4;
    return listed;
}

ListIdentity ListIdentity::from(const Context& ctx)
{
    // The brace list follows the member declaration order, so adding or moving a member needs the
    // same change here and in restore.
    return {ctx.decoder.ist_atmega168,   ctx.decoder.ist_atmega328,   ctx.decoder.listen_version,
            ctx.decoder.versionMessage,  ctx.decoder.decoder_version, ctx.decoder.ident_wert59,
            ctx.decoder.ident_text1,     ctx.decoder.ident_text2,     ctx.decoder.ident_text3,
            ctx.decoder.ident_text4,     ctx.decoding.signatur_teil1, ctx.decoding.signatur_teil2,
            ctx.decoding.signatur_teil3, ctx.decoding.signatur_teil4, ctx.decoding.signatur_teil5,
            ctx.decoding.signatur_teil6, ctx.decoding.signatur_rest};
}

void ListIdentity::restore(Context& ctx) const
{
    ctx.decoder.ist_atmega168 = ist_atmega168;
    ctx.decoder.ist_atmega328 = ist_atmega328;
    ctx.decoder.listen_version = listen_version;
    ctx.decoder.versionMessage = versionMessage;
    ctx.decoder.decoder_version = decoder_version;
    ctx.decoder.ident_wert59 = ident_wert59;
    ctx.decoder.ident_text1 = ident_text1;
    ctx.decoder.ident_text2 = ident_text2;
    ctx.decoder.ident_text3 = ident_text3;
    ctx.decoder.ident_text4 = ident_text4;
    ctx.decoding.signatur_teil1 = signatur_teil1;
    ctx.decoding.signatur_teil2 = signatur_teil2;
    ctx.decoding.signatur_teil3 = signatur_teil3;
    ctx.decoding.signatur_teil4 = signatur_teil4;
    ctx.decoding.signatur_teil5 = signatur_teil5;
    ctx.decoding.signatur_teil6 = signatur_teil6;
    ctx.decoding.signatur_rest = signatur_rest;
}
