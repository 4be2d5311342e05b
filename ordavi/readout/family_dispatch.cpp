#include "readout/family_dispatch.h"

#include "app/context.h"

std::vector<std::pair<QString, bool>> decoderMenus(int decoderTyp)
{
    if (decoderTyp == 7 || decoderTyp == 8)
        return {{"mnu_wartung", true}};
    if (decoderTyp == 80)
        return {{"mnu_wartung", true},
                {"mnu_eeprom_show", true},
                {"mnu_wartung_save", false},
                {"mnu_wartung_read", false},
                {"mnu_Firmware", false}};
    if (decoderTyp == 81)
        return {{"mnu_wartung", false}};
    return {};
}

void takeVersionBytes(Context& ctx, const QByteArray& image)
{
    const auto byte = [&image](int position) {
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
