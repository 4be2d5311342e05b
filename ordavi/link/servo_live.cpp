/*
 * Sends one live servo setting over the shared link. servoLive claims the link, then sendPosition
 * identifies the device and checks it against the CV table's decoder. It then sends the servo
 * position command, followed by a checked frame of selector and value. Each failure ends the
 * transaction with its own message box. decoder_typ is set only after the family is known and
 * matches. The three public functions differ only in the selector byte: 1, 2 or 3.
 */
#include "link/servo_live.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/family_texts.h"
#include "link/link_frame.h"
#include "link/protocol.h"

namespace {

void sendPosition(Context& ctx, MainControls& haupt, int selector, quint8 wert)
{
    if (!portOpenOrReport(ctx))
        return;
    // Input waiting on the line is drained first, so the two identification characters are not
    // mixed with stale bytes.
    ctx.link.empfangs_puffer = flushInput(ctx);
    if (!exchangeRequest(ctx, Protocol::Identify, 2, ctx.link.empfangs_puffer)) {
        reportTimeout(ctx);
        return;
    }
    const auto family =
        Protocol::familyOf(ctx.link.empfangs_puffer, Protocol::Families::WithoutXt81AndTrailer);
    if (!family) {
        reportUnknownDevice(ctx, haupt);
        return;
    }
    // The servo settings are the table's, and move no servo of another kind of decoder.
    if (anotherKindAnswered(ctx, tableDecoder(ctx))) {
        showMessage(ctx, mismatchText(ctx, QString::fromLatin1(ctx.link.empfangs_puffer), false));
        return;
    }
    ctx.decoder.decoder_typ = *family;

    // The identification reply is cleared so the acknowledgement check reads only the answer to
    // the position command.
    ctx.link.empfangs_puffer.clear();
    if (!exchangeRequest(ctx, Protocol::ServoPosition, 1, ctx.link.empfangs_puffer)) {
        reportTimeout(ctx);
        return;
    }
    if (!Protocol::acknowledged(ctx.link.empfangs_puffer)) {
        showMessageNumber(ctx, 294);
        return;
    }

    ctx.link.sende_puffer = Protocol::frameWithCheck(Protocol::bytes({selector, wert}));
    if (!exchange(ctx, 1, ctx.link.empfangs_puffer)) {
        reportTimeout(ctx);
        return;
    }
    if (!Protocol::acknowledged(ctx.link.empfangs_puffer))
        showMessage(ctx, messageText(ctx, 83) + QStringLiteral("\r\n") + messageText(ctx, 84));
}

bool servoLive(Context& ctx, MainControls& haupt, int selector, quint8 wert)
{
    // When held() is false another transaction has the link. Failures inside sendPosition still
    // return true, because the link was used and a box was shown.
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;
    sendPosition(ctx, haupt, selector, wert);
    return true;
}

} // namespace

bool servo_live1(Context& ctx, MainControls& haupt, quint8 wert)
{
    return servoLive(ctx, haupt, 1, wert);
}

bool servo_live2(Context& ctx, MainControls& haupt, quint8 wert)
{
    return servoLive(ctx, haupt, 2, wert);
}

bool servo_live3(Context& ctx, MainControls& haupt, quint8 wert)
{
    return servoLive(ctx, haupt, 3, wert);
}
