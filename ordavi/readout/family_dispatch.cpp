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
    if (ctx.decoder_typ < 80) {
        ctx.decoder_sublevel = byte(72);
        ctx.firmware_nr = byte(73);
        ctx.wartung_nr = byte(74);
        ctx.korrektur1 = byte(77);
        ctx.korrektur2 = byte(78);
        ctx.byte80_option = byte(80);
    } else {
        ctx.decoder_sublevel = 3;
        ctx.firmware_nr = byte(479);
        ctx.wartung_nr = 0;
        ctx.xt_unterversion = byte(478);
        ctx.xt_byte477 = byte(477);
    }
}
