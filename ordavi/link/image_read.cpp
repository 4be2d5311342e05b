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

bool identifyDecoder(Context& ctx, MainControls& haupt, QByteArray& reply)
{
    if (exchangeRequest(ctx, Protocol::Identify, 2, reply))
        return true;
    ctx.link.MSComm1.close();
    haupt.setMousePointer(MousePointer::Default);
    reportTimeout(ctx);
    return false;
}

ImageRead fetchDecoderImage(Context& ctx, MainControls& haupt, int length)
{
    ctx.link.empfangs_puffer.clear();
    if (length == 1024)
        ctx.link.Timer1.setInterval(ctx.link.longReplyTimeMs);
    // The image is taken once it is complete; a byte too many behind it does not spoil it.
    if (!exchangeRequest(ctx, Protocol::ReadImage, length + 1, ctx.link.empfangs_puffer, Await::Exactly)) {
        // The raised reply time stays in force until a read gets its image in time.
        haupt.setMousePointer(MousePointer::Default);
        reportTimeout(ctx);
        return ImageRead::TimedOut;
    }
    ctx.link.Timer1.setInterval(ctx.link.replyTimeMs);

    const QByteArray& image = ctx.link.empfangs_puffer;
    if (Protocol::checkByte(image.left(length)) != quint8(image.at(length))) {
        reportDamagedImage(ctx, haupt);
        return ImageRead::Damaged;
    }
    for (int p = 1; p <= length; ++p)
        ctx.decoder.speicher_bild[p] = quint8(image.at(p - 1));
    return ImageRead::Taken;
}
