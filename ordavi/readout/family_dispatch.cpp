#include "readout/family_dispatch.h"

#include "app/context.h"

DecoderDispatch chooseFamilyDecoder(int decoderTyp, int firmware, int byte62)
{
    DecoderDispatch d;
    if (decoderTyp >= 0 && decoderTyp <= 6) {
        d.decoder = FamilyDecoder::Alt;
    } else if (decoderTyp == 7 || decoderTyp == 8) {
        d.menusBefore = {{"mnu_wartung", true}};
        if (firmware <= 3)
            d.decoder = (byte62 & 32) ? FamilyDecoder::Battery : FamilyDecoder::Standard0708;
        else if (firmware == 4)
            d.decoder = FamilyDecoder::Firmware4;
        else if (firmware == 5 || firmware == 8) {
            d.decoder = FamilyDecoder::Battery;
            d.lesenAktivAround = true;
        } else if (firmware == 6)
            d.decoder = FamilyDecoder::Firmware6;
        else if (firmware == 7) {
            d.decoder = FamilyDecoder::Standard0708;
            d.menusAfter = {{"mnu_RAM", true}};
        }
    } else if (decoderTyp == 57) {
        d.decoder = FamilyDecoder::Trailer;
    } else if (decoderTyp == 80) {
        d.decoder = FamilyDecoder::Xt80;
        d.menusBefore = {{"mnu_wartung", true},
                         {"mnu_eeprom_show", true},
                         {"mnu_wartung_save", false},
                         {"mnu_wartung_read", false},
                         {"mnu_Firmware", false}};
    } else if (decoderTyp == 81) {
        d.decoder = FamilyDecoder::Xt81;
        d.menusBefore = {{"mnu_wartung", false}};
    }
    return d;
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
