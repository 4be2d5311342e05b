/*
 * Reads a decoder's identity and memory image over the link. identifyDecoder sends the identify
 * request. fetchDecoderImage moves the image and its check byte into empfangs_puffer, then copies
 * the image into speicher_bild. takeVersionBytes picks the version fields from an image. OnFault
 * decides whether a fault is reported here or left to the caller.
 */
#include "link/image_read.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/link_frame.h"
#include "link/protocol.h"

namespace {

// A damaged image leaves nothing on screen that could pass for the decoder's values.
void reportDamagedImage(Context& ctx, MainControls& haupt)
{
    haupt.setMousePointer(MousePointer::Default);
    haupt.setCaption(MainControl::Start, captionText(ctx, 884));
    showMessageNumber(ctx, 273);
    haupt.clearList();
    for (MainControl c : {MainControl::Programm_Kennung, MainControl::CV_Zeile}) {
        haupt.setCaption(c, {});
        haupt.setVisible(c, false);
    }
}

} // namespace

int imageLengthOf(int decoderTyp)
{
    return decoderTyp == 7 || decoderTyp == 8 ? 1024 : 512;
}

bool identifyDecoder(Context& ctx, MainControls& haupt, QByteArray& reply, OnFault onFault)
{
    if (exchangeRequest(ctx, Protocol::Identify, 2, reply))
        return true;
    ctx.link.MSComm1.close();
    haupt.setMousePointer(MousePointer::Default);
    if (onFault == OnFault::Report)
        reportTimeout(ctx);
    return false;
}

ImageRead fetchDecoderImage(Context& ctx, MainControls& haupt, int length, OnFault onFault)
{
    ctx.link.empfangs_puffer.clear();
    // A 1 KB image needs longer to arrive; Timer1 goes back to the normal reply time once an image
    // has come in.
    if (length == 1024)
        ctx.link.Timer1.setInterval(ctx.link.longReplyTimeMs);
    // The image is taken once it is complete; a byte too many behind it does not spoil it.
    if (!exchangeRequest(ctx, Protocol::ReadImage, length + 1, ctx.link.empfangs_puffer, Await::Exactly)) {
        // The raised reply time stays in force until a read gets its image in time.
        haupt.setMousePointer(MousePointer::Default);
        if (onFault == OnFault::Report)
            reportTimeout(ctx);
        return ImageRead::TimedOut;
    }
    ctx.link.Timer1.setInterval(ctx.link.replyTimeMs);

    const QByteArray& image = ctx.link.empfangs_puffer;
    // The byte at index length is the check byte over the bytes before it; for a 512-byte image it
    // sits at index 512.
    if (Protocol::checkByte(image.left(length)) != quint8(image.at(length))) {
        if (onFault == OnFault::Report)
            reportDamagedImage(ctx, haupt);
        else
            haupt.setMousePointer(MousePointer::Default);
        return ImageRead::Damaged;
    }
    // speicher_bild counts from 1, so image position p comes from buffer index p - 1.
    for (int p = 1; p <= length; ++p)
        ctx.decoder.speicher_bild[p] = quint8(image.at(p - 1));
    return ImageRead::Taken;
}

void takeVersionBytes(Context& ctx, const QByteArray& image)
{
    const auto byte = [&image](int position) {
        // A position past the end of the image reads as 0, so a short image yields zeros instead
        // of an out-of-range access.
        return position <= image.size() ? int(quint8(image.at(position - 1))) : 0;
    };
    if (ctx.decoder.decoder_typ < 80) {
        ctx.decoder.decoder_sublevel = byte(72);
        ctx.decoder.firmware_nr = byte(73);
        ctx.decoder.wartung_nr = byte(74);
        ctx.decoder.korrektur1 = byte(77);
        ctx.decoder.korrektur2 = byte(78);
        ctx.decoder.byte80_option = byte(80);
    } else {
        ctx.decoder.decoder_sublevel = 3;
        ctx.decoder.firmware_nr = byte(479);
        ctx.decoder.wartung_nr = 0;
        ctx.decoder.xt_unterversion = byte(478);
        ctx.decoder.xt_byte477 = byte(477);
    }
}
