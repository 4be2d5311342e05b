/*
 * Reads a block of decoder RAM. It claims the link, zeroes the image from a start index, opens the
 * port, identifies the decoder and then sends "RR". Only families 7 and 8 get an exact-length wait
 * under the long reply interval; other families take whatever arrives. Each failure restores the
 * write-all button.
 */
#include "link/ram_lesen.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/image_read.h"
#include "link/link_frame.h"
#include "link/protocol.h"

namespace {

void restoreWriteAll(Context& ctx, MainControls& haupt)
{
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 887));
    haupt.setEnabled(MainControl::Alle_speichern, true);
}

bool readRam(Context& ctx, MainControls& haupt, int length, int firstCleared)
{
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;
    // A start index of 0 clears speicher_bild[0] too, while lese_ram_tabellen starts at 1 and
    // leaves it as it was.
    for (int i = firstCleared; i <= 1030; ++i)
        ctx.decoder.speicher_bild[i] = 0;

    if (!portOpenOrReport(ctx)) {
        restoreWriteAll(ctx, haupt);
        return false;
    }
    ctx.link.ram_puffer = flushInput(ctx);
    haupt.setMousePointer(MousePointer::Hourglass);

    QByteArray kennung;
    const bool answered = identifyDecoder(ctx, haupt, kennung);
    ctx.link.kennung_rueck = QString::fromLatin1(kennung);
    if (!answered) {
        restoreWriteAll(ctx, haupt);
        return false;
    }

    // Only MV07 and MV08 hand out their RAM; for others whatever is waiting is taken at once.
    const bool awaited = ctx.decoder.decoder_typ == 7 || ctx.decoder.decoder_typ == 8;
    if (awaited)
        ctx.link.Timer1.setInterval(ctx.link.longReplyTimeMs);
    ctx.link.ram_puffer.clear();
    const Await await = awaited ? Await::Exactly : Await::AtLeast;
    if (!exchangeRequest(ctx, Protocol::ReadRam, awaited ? length : 0, ctx.link.ram_puffer, await)) {
        haupt.setMousePointer(MousePointer::Default);
        reportTimeout(ctx);
        restoreWriteAll(ctx, haupt);
        return false;
    }
    ctx.link.Timer1.setInterval(ctx.link.replyTimeMs);
    // Other families return false even after a successful exchange, because their reply is not
    // counted as a whole block.
    return awaited;
}

} // namespace

bool lese_ram(Context& ctx, MainControls& haupt)
{
    // A busy link returns false before anything is cleared or sent.
    if (ctx.link.link_belegt)
        return false;
    // Passing 0 as the first index clears the whole image, including index 0.
    const bool whole = readRam(ctx, haupt, 512, 0);
    // The RAM view follows at once; the read is over.
    haupt.setMousePointer(MousePointer::Default);
    return whole;
}

bool lese_ram_tabellen(Context& ctx, MainControls& haupt)
{
    return readRam(ctx, haupt, 225, 1);
}
