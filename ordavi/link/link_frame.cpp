#include "link/link_frame.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "link/write_series.h"
#include "platform/event_wait.h"
#include "platform/serial_devices.h"
#include "platform/ui.h"

LinkClaim::LinkClaim(Context& ctx) : ctx_(ctx), held_(!ctx.link.link_belegt)
{
    if (held_)
        ctx_.link.link_belegt = true;
}

LinkClaim::~LinkClaim()
{
    if (held_)
        ctx_.link.link_belegt = false;
}

QString interfaceDevice(const Context& ctx)
{
    const QString forced = qEnvironmentVariable("ORDAVI_PORT");
    if (!forced.isEmpty())
        return forced;
    if (!ctx.link.com_geraet.isEmpty())
        return ctx.link.com_geraet;
    return serialDevices().value(ctx.link.com_nummer - 1);
}

bool openInterfacePort(Context& ctx, QString* errorText)
{
    SerialPort& port = ctx.link.MSComm1;
    // An adapter unplugged since the last transaction: opening it again works when it is back,
    // and otherwise gives the system's reason.
    if (port.hasHungUp())
        port.close();
    if (port.isOpen())
        return true;
    port.setDevice(interfaceDevice(ctx));
    SystemError error;
    if (port.open(&error))
        return true;
    if (errorText)
        *errorText = portErrorText(ctx, port.device(), error);
    return false;
}

bool portOpenOrReport(Context& ctx)
{
    QString error;
    if (openInterfacePort(ctx, &error))
        return true;
    ctx.ui.message(error);
    return false;
}

QByteArray flushInput(Context& ctx)
{
    return ctx.link.MSComm1.readAll();
}

bool exchange(Context& ctx, int count, QByteArray& reply, Await await)
{
    SerialPort& port = ctx.link.MSComm1;
    // A byte that trailed an earlier reply would otherwise become the first byte of this one and
    // shift every byte behind it.
    port.readAll();
    ctx.link.timeout_flag = 0;
    ctx.link.Timer1.setEnabled(true);
    // A write that fails is not reported: the wait then ends at the hang-up or by time-out.
    port.write(ctx.link.sende_puffer);
    EventWait([&] { return ctx.link.timeout_flag == -1 || port.bytesWaiting() >= count || port.hasHungUp(); })
        .wakeOn(&port, &SerialPort::dataArrived)
        .wakeOn(&port, &SerialPort::hungUp)
        .wakeOn(&ctx.link.Timer1, &WindowTimer::tick)
        .run();
    reply = port.readAll();
    ctx.link.Timer1.setEnabled(false);
    const bool timedOut = ctx.link.timeout_flag == -1;
    ctx.link.timeout_flag = 0;
    // A stalled machine can take the reply and the timer's tick in one go: a whole reply counts.
    if (reply.size() >= count) {
        if (await == Await::Exactly)
            reply.truncate(count);
        return true;
    }
    // Short of the reply without a time-out: the device went away.
    if (!timedOut)
        port.close();
    return false;
}

bool exchangeRequest(Context& ctx, const QByteArray& request, int count, QByteArray& reply, Await await)
{
    ctx.link.sende_puffer = request;
    return exchange(ctx, count, reply, await);
}

QString noAnswerText(const Context& ctx)
{
    return messageText(ctx, ctx.decoder.decoder_typ >= 80 ? 950 : 233);
}

void reportTimeout(Context& ctx)
{
    // Within a write series (a read between its writes) the lost line stops the series, whose one
    // report tells it.
    if (ctx.link.series.running) {
        lineLost(ctx, noAnswerText(ctx));
        return;
    }
    showMessage(ctx, noAnswerText(ctx));
}

QString unknownDeviceText(const Context& ctx)
{
    return messageText(ctx, 234) + QStringLiteral("\r\n") + messageText(ctx, 572);
}

void reportUnknownDevice(Context& ctx, MainControls& haupt)
{
    haupt.setMousePointer(MousePointer::Default);
    showMessage(ctx, unknownDeviceText(ctx));
}
