#include "link/servo_live.h"

#include "app/context.h"
#include "link/link_frame.h"
#include "link/protocol.h"
#include "link/texts_by_number.h"

namespace {

void sendPosition(Context& ctx, int selector, quint8 wert)
{
    ensurePortOpenOrEnd(ctx);
    ctx.empfangs_puffer = flushInput(ctx);
    if (!exchangeRequest(ctx, Protocol::Identify, 2, ctx.empfangs_puffer)) {
        reportTimeout(ctx);
        return;
    }
    const auto family = Protocol::familyOf(ctx.empfangs_puffer, Protocol::Families::WithoutXt81AndTrailer);
    if (!family) {
        reportUnknownDevice(ctx);
        return;
    }
    ctx.decoder_typ = *family;

    ctx.empfangs_puffer.clear();
    if (!exchangeRequest(ctx, Protocol::ServoPosition, 1, ctx.empfangs_puffer)) {
        reportTimeout(ctx);
        return;
    }
    if (!Protocol::acknowledged(ctx.empfangs_puffer)) {
        showMessageNumber(ctx, 294);
        return;
    }

    ctx.empfangs_puffer = flushInput(ctx);
    ctx.sende_puffer = Protocol::frameWithCheck(Protocol::bytes({selector, wert}));
    if (!exchange(ctx, 1, ctx.empfangs_puffer)) {
        reportTimeout(ctx);
        return;
    }
    if (!Protocol::acknowledged(ctx.empfangs_puffer))
        showMessage(ctx, messageText(ctx, 83) + QStringLiteral("\r\n") + messageText(ctx, 84));
}

bool servoLive(Context& ctx, int selector, quint8 wert)
{
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;
    sendPosition(ctx, selector, wert);
    return true;
}

} // namespace

bool servo_live1(Context& ctx, quint8 wert)
{
    return servoLive(ctx, 1, wert);
}

bool servo_live2(Context& ctx, quint8 wert)
{
    return servoLive(ctx, 2, wert);
}

bool servo_live3(Context& ctx, quint8 wert)
{
    return servoLive(ctx, 3, wert);
}
