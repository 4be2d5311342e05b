#include "link/rueck_lesen.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/image_read.h"
#include "link/layout_mark.h"
#include "link/link_frame.h"
#include "link/protocol.h"
#include "link/rueck_decode.h"
#include "link/version_check.h"
#include "platform/ui.h"

namespace {

// The families whose image the read-back knows how to check: those a write can reach.
bool readBackKnows(int decoderTyp)
{
    return (decoderTyp >= 0 && decoderTyp <= 8) || decoderTyp == 57 || decoderTyp == 80;
}

void restoreWriteAll(Context& ctx, MainControls& haupt, quint32 color)
{
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 887));
    haupt.setBackColor(MainControl::Alle_speichern, color);
    haupt.setEnabled(MainControl::Alle_speichern, true);
}

// One box with the reason, and that nothing was written: a fault of the line, unless told otherwise.
// The button no longer says it checks the decoder while the box tells why nothing is written.
ReadBack toldOnce(Context& ctx, MainControls& haupt, quint32 color, const QString& reason,
                  ReadBack outcome = ReadBack::LineFault)
{
    restoreWriteAll(ctx, haupt, color);
    showMessage(ctx, reason + QStringLiteral("\r\n") + messageText(ctx, 215));
    return outcome;
}

bool versionConfirmed(Context& ctx)
{
    const VersionInputs in{
        ctx.decoder.decoder_typ,
        ctx.decoder.ist_atmega168,
        ctx.decoder.ist_atmega328,
        ctx.decoder.listen_version,
        ctx.decoder.versionMessage,
        memoryLayout(ctx.decoder.decoder_typ, ctx.decoder.speicher_bild[1], ctx.decoder.speicher_bild[2]),
        ctx.decoder.speicher_bild[192]};
    const VersionResult result = pruefe_version(in);
    if (result.versionText)
        ctx.link.version_text = *result.versionText;
    if (result.confirmed)
        ctx.link.pruefung_ok = true;
    return result.confirmed;
}

} // namespace

ReadBack decoder_rueck_lesen(Context& ctx, MainControls& haupt)
{
    LinkClaim claim(ctx);
    if (!claim.held())
        return ReadBack::LinkBusy;
    haupt.setEnabled(MainControl::Alle_speichern, false);
    const quint32 color = haupt.backColor(MainControl::Alle_speichern);
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 262));
    for (int i = 1; i <= 1030; ++i)
        ctx.decoder.speicher_bild[i] = 0;

    QString portError;
    if (!openInterfacePort(ctx, &portError))
        return toldOnce(ctx, haupt, color, portError);
    ctx.link.empfangs_puffer = flushInput(ctx);
    haupt.setMousePointer(MousePointer::Hourglass);

    QByteArray kennung;
    const bool answered = identifyDecoder(ctx, haupt, kennung, OnFault::Quiet);
    ctx.link.kennung_rueck = QString::fromLatin1(kennung);
    if (!answered)
        return toldOnce(ctx, haupt, color, noAnswerText(ctx));
    // Another kind of decoder than the table's gets asked nothing more: its image has another
    // length and its CVs other meanings, and the values in the table were never meant for it.
    const std::optional<int> family = Protocol::familyOf(kennung);
    if (!family || !Protocol::sameKind(*family, tableDecoder(ctx))) {
        haupt.setMousePointer(MousePointer::Default);
        return ReadBack::OtherDecoder;
    }
    // The table's own kind, but one that no write knows (the module of the second kind): nothing
    // could be written into it, so its image is not asked for either. The box names the module the
    // program read, no unknown device.
    if (!readBackKnows(ctx.decoder.decoder_typ)) {
        haupt.setMousePointer(MousePointer::Default);
        return toldOnce(ctx, haupt, color, messageText(ctx, 797), ReadBack::NoWrites);
    }

    // An image that does not come whole, or fails its check, is a fault of the line, not another
    // decoder.
    const ImageRead read =
        fetchDecoderImage(ctx, haupt, imageLengthOf(ctx.decoder.decoder_typ), OnFault::Quiet);
    if (read == ImageRead::TimedOut)
        return toldOnce(ctx, haupt, color, noAnswerText(ctx));
    if (read == ImageRead::Damaged)
        return toldOnce(ctx, haupt, color, messageText(ctx, 273));
    image_zu_cv_werte(ctx);
    // The writes that follow reach this decoder: its family, firmware and layout bytes judge what
    // they may write (link/layout_mark.h), whatever the checks below find.
    ctx.link.measured = measuredDecoder(*family, ctx.link.empfangs_puffer);

    // The start-up list, like a saved list without trailer opened before any read, was made for no
    // decoder in particular: no read or list recorded a decoder and its layout to compare the one
    // connected with. A decoder of the list's kind is taken as it is, as the single write takes it.
    if (!ctx.editor.tableFamily) {
        ctx.link.pruefung_ok = true;
        takeVersionBytes(ctx, ctx.link.empfangs_puffer);
        return ReadBack::Confirmed;
    }
    if (ctx.link.kennung_rueck != ctx.link.kennung_vorher) {
        ctx.texts.meldung = messageText(ctx, 95) + QStringLiteral("\r\n") + messageText(ctx, 632);
        ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung, Buttons::YesNo);
        // No: another decoder than the one read is connected; nothing may be written to it.
        if (ctx.texts.antwort != Answer::Yes)
            return ReadBack::NotConfirmed;
        ctx.link.kennung_vorher = ctx.link.kennung_rueck;
    }
    if (!versionConfirmed(ctx))
        return ReadBack::OtherLayout;
    // The confirmation list and the writes follow the firmware of the decoder connected, which a
    // list opened without reading the decoder does not know: its image tells, as it tells a read.
    takeVersionBytes(ctx, ctx.link.empfangs_puffer);
    return ReadBack::Confirmed;
}
