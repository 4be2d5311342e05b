/*
 * Waits on the interface port for a reply to what the caller has just sent. It sorts the result
 * into three cases: a usable reply, a time-out that hands the Start control back, or a refusal
 * byte that ends the caller's progress window.
 */
#include "firmware/reply_byte.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "link/link_frame.h"
#include "platform/event_wait.h"

namespace {

// The byte by which the decoder refuses a firmware update.
constexpr char kRefused = 15;

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

bool warte_antwort_byte(Context& ctx, MainControls& haupt, int flag,
                        const std::function<void()>& schliesse_ablauf)
{
    // The claim is taken first, so a busy link returns false with the timer and empfangs_puffer
    // untouched.
    LinkClaim claim(ctx);
    if (!claim.held())
        return false;
    LinkState& link = ctx.link;
    link.Timer1.setEnabled(true);
    // The timer is switched on before the flag is tested and off again here. A non-zero flag
    // therefore leaves the timer disabled and the buffer as it was.
    if (flag != 0) {
        link.Timer1.setEnabled(false);
        return false;
    }
    // The condition is checked again on each data arrival and timer tick. The wait ends once
    // timeout_flag is -1 or at least one byte is queued.
    EventWait([&] { return link.timeout_flag == -1 || link.MSComm1.bytesWaiting() >= 1; })
        .wakeOn(&link.MSComm1, &SerialPort::dataArrived)
        .wakeOn(&link.Timer1, &WindowTimer::tick)
        .run();
    // Everything queued is taken, not just one byte, so a two-character reply such as "28" stays
    // whole in the buffer.
    link.empfangs_puffer = link.MSComm1.readAll();
    link.Timer1.setEnabled(false);

    // A byte that came with the timer's tick, on a stalled machine, is still the decoder's answer.
    link.timeout_flag = 0;
    // An empty buffer here means the wait ended on the timer alone.
    if (link.empfangs_puffer.isEmpty()) {
        link.MSComm1.close();
        haupt.setMousePointer(MousePointer::Default);
        reportTimeout(ctx);
        haupt.setCaption(MainControl::Start, captionText(ctx, 884));
        haupt.setEnabled(MainControl::Start, true);
        return false;
    }
    // Only the first byte decides, and any bytes after it stay in the buffer. Unlike the time-out
    // path, this path leaves the port open and the Start control as it is.
    if (link.empfangs_puffer.at(0) == kRefused) {
        if (schliesse_ablauf)
            schliesse_ablauf();
        showMessage(ctx, messageText(ctx, 83) + kCrLf + messageText(ctx, 321) + kCrLf + kCrLf +
                             messageText(ctx, 322) + kCrLf + messageText(ctx, 323));
        return false;
    }
    return true;
}
