#include "dialogs/vehicle/trailer_sender.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/system_error_text.h"
#include "app/texts_by_number.h"
#include "link/link_frame.h"
#include "platform/program_exit.h"
#include "platform/ui.h"

namespace {

// The same resets as at the start of reading all CVs.
void resetAsReadingStarts(Context& ctx, MainControls& haupt)
{
    haupt.setEnabled(MainControl::Timer3, false);
    haupt.setEnabled(MainControl::Timer2, false);
    haupt.setVisible(MainControl::Enter_Taste, false);
    ctx.editor.aktuelle_datei.clear();
    haupt.setCaption(MainControl::Start, captionText(ctx, 884));
    for (int i = 1; i <= 1030; ++i)
        ctx.decoder.speicher_bild[i] = 0;
}

// False when the user chose to go on without the port.
bool portOpenOrAsk(Context& ctx)
{
    QString error;
    if (openInterfacePort(ctx, &error))
        return true;
    ctx.texts.meldung = error + QStringLiteral("\r\n\r\n") + messageText(ctx, 35);
    ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung, Buttons::YesNo, Icon::None, Answer::Yes);
    if (ctx.texts.antwort == Answer::No)
        endProgramNow(1);
    return false;
}

} // namespace

QByteArray trailerFrame(const TrailerState& state)
{
    static constexpr std::array<int, 6> bits1{1, 2, 4, 8, 16, 32};
    static constexpr std::array<int, 3> bits2{1, 2, 4};
    int lights1 = 128;
    for (std::size_t i = 0; i < bits1.size(); ++i)
        lights1 += state.lights1[i] ? bits1[i] : 0;
    int lights2 = 192;
    for (std::size_t i = 0; i < bits2.size(); ++i)
        lights2 += state.lights2[i] ? bits2[i] : 0;
    QByteArray frame;
    frame.append(char(64 + state.speedStep)).append(char(lights1)).append(char(lights2));
    return frame;
}

void sendTrailerFrame(Context& ctx, MainControls& haupt, const QByteArray& frame)
{
    LinkClaim claim(ctx);
    if (!claim.held())
        return;
    resetAsReadingStarts(ctx, haupt);
    if (!portOpenOrAsk(ctx))
        return;
    // Whatever has arrived is of no interest; the receive buffer keeps the last image for the
    // checks of a later write of all CVs.
    ctx.link.MSComm1.readAll();
    ctx.link.timeout_flag = 0;
    ctx.link.Timer1.setEnabled(true);
    ctx.link.sende_puffer = frame;
    SystemError error;
    if (!ctx.link.MSComm1.write(ctx.link.sende_puffer, &error))
        showMessage(ctx, portErrorText(ctx, ctx.link.MSComm1.device(), error));
}
