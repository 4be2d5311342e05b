#include "link/rueck_lesen.h"

#include "app/context.h"
#include "link/link_frame.h"
#include "link/protocol.h"
#include "link/rueck_decode.h"
#include "link/texts_by_number.h"
#include "link/version_check.h"
#include "platform/ui.h"

namespace {

int imageLength(int decoderTyp)
{
    if (decoderTyp == 7 || decoderTyp == 8)
        return 1024;
    if ((decoderTyp >= 0 && decoderTyp <= 6) || decoderTyp == 57 || decoderTyp == 80)
        return 512;
    return 0;
}

void restoreWriteAll(Context& ctx, quint32 color)
{
    MainControls& haupt = ctx.haupt();
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 887));
    haupt.setBackColor(MainControl::Alle_speichern, color);
    haupt.setEnabled(MainControl::Alle_speichern, true);
}

// A bad image leaves nothing on screen that could pass for the decoder's values.
void reportBadImage(Context& ctx)
{
    MainControls& haupt = ctx.haupt();
    haupt.setMousePointer(MousePointer::Default);
    haupt.setCaption(MainControl::Start, captionText(ctx, 884));
    showMessageNumber(ctx, 273);
    haupt.clearList();
    for (MainControl c : {MainControl::Programm_Kennung, MainControl::CV_Zeile}) {
        haupt.setCaption(c, {});
        haupt.setVisible(c, false);
    }
}

int versionNumber(const Context& ctx)
{
    if (ctx.decoder_version == messageText(ctx, 299))
        return 299;
    return ctx.decoder_version == messageText(ctx, 298) ? 298 : 0;
}

void checkVersion(Context& ctx)
{
    const VersionInputs in{ctx.decoder_typ,       ctx.ist_atmega168,
                           ctx.ist_atmega328,     ctx.listen_version,
                           versionNumber(ctx),    ctx.speicher_bild[1] + ctx.speicher_bild[2],
                           ctx.speicher_bild[192]};
    const VersionResult result = pruefe_version(in);
    if (result.versionText)
        ctx.version_text = messageText(ctx, *result.versionText);
    if (result.confirmed)
        ctx.pruefung_ok = true;
}

} // namespace

void decoder_rueck_lesen(Context& ctx)
{
    LinkClaim claim(ctx);
    if (!claim.held())
        return;
    const int n = imageLength(ctx.decoder_typ);
    if (n == 0) {
        reportUnknownDevice(ctx);
        return;
    }

    MainControls& haupt = ctx.haupt();
    haupt.setEnabled(MainControl::Alle_speichern, false);
    const quint32 color = haupt.backColor(MainControl::Alle_speichern);
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 262));
    for (int i = 1; i <= 1030; ++i)
        ctx.speicher_bild[i] = 0;

    ensurePortOpenOrEnd(ctx);
    ctx.empfangs_puffer = flushInput(ctx);
    haupt.setMousePointer(MousePointer::Hourglass);

    QByteArray kennung;
    const bool answered = exchangeRequest(ctx, Protocol::Identify, 2, kennung);
    ctx.kennung_rueck = QString::fromLatin1(kennung);
    if (!answered) {
        // The next transaction opens the port afresh.
        ctx.MSComm1.close();
        haupt.setMousePointer(MousePointer::Default);
        reportTimeout(ctx);
        restoreWriteAll(ctx, color);
        return;
    }

    ctx.empfangs_puffer.clear();
    if (n == 1024)
        ctx.Timer1.setInterval(ctx.longReplyTimeMs);
    if (!exchangeRequest(ctx, Protocol::ReadImage, n + 1, ctx.empfangs_puffer, Await::Exactly)) {
        haupt.setMousePointer(MousePointer::Default);
        reportTimeout(ctx);
        restoreWriteAll(ctx, color);
        return;
    }
    ctx.Timer1.setInterval(ctx.replyTimeMs);

    const QByteArray& image = ctx.empfangs_puffer;
    if (Protocol::checkByte(image.left(n)) != quint8(image.at(n))) {
        reportBadImage(ctx);
        return;
    }
    for (int i = 1; i <= n; ++i)
        ctx.speicher_bild[i] = quint8(image.at(i - 1));
    image_zu_cv_werte(ctx);

    if (ctx.kennung_rueck != ctx.kennung_vorher) {
        ctx.meldung = messageText(ctx, 95) + QStringLiteral("\r\n") + messageText(ctx, 96);
        ctx.antwort = ctx.ui.message(ctx.meldung, Buttons::YesNo);
        // No: another decoder than the one read is connected; nothing may be written to it.
        if (ctx.antwort != Answer::Yes)
            return;
        ctx.kennung_vorher = ctx.kennung_rueck;
    }
    checkVersion(ctx);
}
