/*
 * Chooses the decoder for one read image. dekodiere_bild first copies the version bytes from the
 * received buffer into ctx.decoder and then branches on decoder_typ. For types 7 and 8, mv0708
 * branches again on the firmware number and, for firmware 0 to 3, on bit 5 of byte 62. Each branch
 * returns whether its decoder finished.
 */
#include "image/dispatch.h"

#include "app/context.h"
#include "image/decoder_512.h"
#include "image/decoder_akku.h"
#include "image/decoder_mv0708.h"
#include "image/decoder_variants.h"
#include "image/decoder_xt.h"
#include "image/main_list_view.h"

namespace {

int imageByte(const Context& ctx, int position)
{
    // Bytes past the end of the buffer read as 0 instead of throwing, so a short buffer still
    // yields version numbers.
    return position <= ctx.link.empfangs_puffer.size() ? quint8(ctx.link.empfangs_puffer.at(position - 1))
                                                       : 0;
}

bool runAkku(Context& ctx, MainListView& view, const AkkuLink& link, bool marksReading)
{
    // Only the firmware 5 and 8 route marks a read as active around the battery decoder; the
    // byte-62 route leaves lesen_aktiv as it is.
    if (marksReading)
        ctx.decoding.lesen_aktiv = true;
    fill_list_akku(ctx, view, link);
    if (marksReading)
        ctx.decoding.lesen_aktiv = false;
    return true;
}

bool mv0708(Context& ctx, MainListView& view, const AkkuLink& link)
{
    switch (ctx.decoder.firmware_nr) {
    case 4:
        return fill_list_fw4(ctx, view);
    case 5:
    case 8:
        return runAkku(ctx, view, link, true);
    case 6:
        return fill_list_fw6(ctx, view);
    case 7: {
        const bool complete = fill_list_mv0708(ctx, view);
        view.showMenu(QStringLiteral("mnu_RAM"), true);
        return complete;
    }
    default:
        break;
    }
    // Firmware 9 and above, and negative numbers, return false before anything is listed.
    if (ctx.decoder.firmware_nr < 0 || ctx.decoder.firmware_nr > 3)
        return false;
    // Bit 5 of CV22 marks the battery firmware among variants 0 to 3.
    if (imageByte(ctx, 62) & 32)
        return runAkku(ctx, view, link, false);
    return fill_list_mv0708(ctx, view);
}

} // namespace

bool dekodiere_bild(Context& ctx, MainListView& view, const AkkuLink& link)
{
    const int typ = ctx.decoder.decoder_typ;
    if (typ == 80 || typ == 81) {
        ctx.decoder.decoder_sublevel = 3;
        ctx.decoder.firmware_nr = imageByte(ctx, 479);
        ctx.decoder.xt_unterversion = imageByte(ctx, 478);
        return typ == 80 ? xt_modul_80(ctx, view) : xt_modul_81(ctx, view);
    }
    ctx.decoder.decoder_sublevel = imageByte(ctx, 72);
    ctx.decoder.firmware_nr = imageByte(ctx, 73);
    ctx.decoder.byte80_option = imageByte(ctx, 80);
    if (typ >= 0 && typ <= 6)
        return fill_list_alt(ctx, view);
    if (typ == 57)
        return fill_list_a7(ctx, view);
    if (typ == 7 || typ == 8)
        return mv0708(ctx, view, link);
    return false;
}
