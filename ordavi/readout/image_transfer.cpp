#include "readout/image_transfer.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/family_texts.h"
#include "link/image_read.h"
#include "link/link_frame.h"
#include "link/protocol.h"
#include "link/write_series.h"
#include "platform/program_exit.h"
#include "platform/ui.h"

namespace {

void readyForAnotherTry(Context& ctx, MainControls& haupt)
{
    haupt.setCaption(MainControl::Start, captionText(ctx, 884));
    haupt.setEnabled(MainControl::Start, true);
}

// The family of the decoder that answers "%"; none after a failure, which has been reported.
std::optional<int> identify(Context& ctx, MainControls& haupt, QByteArray& reply)
{
    if (!identifyDecoder(ctx, haupt, reply)) {
        readyForAnotherTry(ctx, haupt);
        return std::nullopt;
    }
    ctx.link.empfangs_puffer = reply;
    const std::optional<int> family = Protocol::familyOf(reply);
    if (!family) {
        reportUnknownDevice(ctx, haupt);
        readyForAnotherTry(ctx, haupt);
    }
    return family;
}

bool fetchImage(Context& ctx, MainControls& haupt, int family)
{
    const ImageRead read = fetchDecoderImage(ctx, haupt, imageLengthOf(family));
    if (read == ImageRead::TimedOut)
        readyForAnotherTry(ctx, haupt);
    return read == ImageRead::Taken;
}

} // namespace

bool portOpenOrAsk(Context& ctx)
{
    QString error;
    if (openInterfacePort(ctx, &error))
        return true;
    ctx.texts.meldung = error + QStringLiteral("\r\n\r\n") + messageText(ctx, 35);
    ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung, Buttons::YesNo);
    if (ctx.texts.antwort == Answer::No)
        endProgramNow(1);
    return false;
}

bool takeDecoderImage(Context& ctx, MainControls& haupt)
{
    // One transaction on the wire at a time: a read asked for while another transaction waits
    // for its reply does not start.
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;
    haupt.setVisible(MainControl::CV_Zeile, false);
    haupt.setEnabled(MainControl::Timer3, false);
    haupt.setVisible(MainControl::Enter_Taste, false);
    haupt.setEnabled(MainControl::Timer2, false);
    ctx.editor.aktuelle_datei.clear();
    haupt.setCaption(MainControl::Start, captionText(ctx, 884));
    for (int p = 1; p <= 1030; ++p)
        ctx.decoder.speicher_bild[p] = 0;

    if (!portOpenOrAsk(ctx))
        return false;
    ctx.link.empfangs_puffer = flushInput(ctx);
    haupt.setMousePointer(MousePointer::Hourglass);
    QByteArray reply;
    const std::optional<int> family = identify(ctx, haupt, reply);
    if (!family)
        return false;
    // A read between the writes of a series is a read of the series' decoder: another kind that
    // answers stops the series, as it would stop a write, and is not read in the table's place.
    const WriteSeriesState& series = ctx.link.series;
    if (series.running && !Protocol::sameKind(*family, series.family)) {
        haupt.setMousePointer(MousePointer::Default);
        lineLost(ctx, otherDecoderText(ctx, series.family, QString::fromLatin1(reply)));
        return false;
    }
    if (!fetchImage(ctx, haupt, *family))
        return false;
    // The decoder counts as identified only with its image: a read that fails leaves the decoder the
    // program knew, whose rules the table follows.
    ctx.decoder.decoder_typ = *family;
    if (reply != "A7")
        ctx.decoder.kennung_zahl = reply.toInt();
    ctx.link.kennung_rueck = QString::fromLatin1(reply);
    return true;
}
