#include "lists/list_decoder.h"

#include "app/context.h"
#include "image/decoding.h"
#include "image/identity.h"
#include "image/main_list_view.h"

namespace {

// The start-up list follows the rules of the first decoders (MV04).
constexpr int kStartUpFamily = 0;
// The identification block ends with image byte 512.
constexpr int kIdentityEnd = 512;

// The identification the read was given, as the read-back compares it with the decoder's reply:
// the trailer decoder answers "A7", every other decoder its two-digit code.
QString identificationRead(const DecoderState& d)
{
    if (d.bild_familie == 57)
        return QStringLiteral("A7");
    return QStringLiteral("%1").arg(d.kennung_zahl, 2, 10, QLatin1Char('0'));
}

// The identity the read took from the image, decoded again as the family decoders decode it; the
// lines and captions it would show are not wanted.
void takeIdentityOfDecoderRead(Context& ctx)
{
    const int family = ctx.decoder.bild_familie;
    IdentityForm form;
    form.wertPosition = family >= 80 ? 459 : 59;
    form.keepHilfsText = family != 7 && family != 8;
    form.summary = [](Decoding&) { return QString(); };
    form.datedCaption = [](Decoding&, const QString&) -> std::optional<QString> { return std::nullopt; };
    MainListView unused;
    Decoding d(ctx, unused, ctx.decoder.bild_kopie);
    decodeIdentity(d, form, family);
    ctx.decoder.decoder_typ = family;
    ctx.editor.tableFamily = family;
    ctx.link.kennung_vorher = identificationRead(ctx.decoder);
}

// Before any read: nothing of a list or standard list opened before stays, so that no save can
// record it for this list.
void forgetIdentity(Context& ctx)
{
    DecoderState& d = ctx.decoder;
    if (ctx.editor.tableFamily)
        d.decoder_typ = kStartUpFamily;
    ctx.editor.tableFamily.reset();
    for (QString* text : {&d.ident_wert59, &d.ident_text1, &d.ident_text2, &d.ident_text3, &d.ident_text4,
                          &d.decoder_version, &ctx.link.kennung_vorher})
        text->clear();
    d.ist_atmega168 = false;
    d.ist_atmega328 = false;
    d.listen_version = 0;
    DecodingState& s = ctx.decoding;
    for (QVariant* part : {&s.signatur_teil1, &s.signatur_teil2, &s.signatur_teil3, &s.signatur_teil4,
                           &s.signatur_teil5, &s.signatur_teil6})
        *part = QVariant();
    s.signatur_rest.clear();
}

} // namespace

bool decoderWasRead(const Context& ctx)
{
    return ctx.decoder.bild_familie >= 0 && ctx.decoder.bild_kopie.size() >= kIdentityEnd;
}

int familyOfListWithoutTrailer(const Context& ctx)
{
    if (decoderWasRead(ctx))
        return ctx.decoder.bild_familie;
    return ctx.editor.tableFamily ? kStartUpFamily : ctx.decoder.decoder_typ;
}

void takeDecoderOfListWithoutTrailer(Context& ctx)
{
    if (decoderWasRead(ctx))
        takeIdentityOfDecoderRead(ctx);
    else
        forgetIdentity(ctx);
}

bool tableIsDecoderRead(const Context& ctx)
{
    return decoderWasRead(ctx) && ctx.editor.tableFamily == ctx.decoder.bild_familie;
}
