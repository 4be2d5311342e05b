/*
 * Turns a family code into menu changes. Codes 7 and 8 share one entry, 80 and 81 each have their
 * own, and every other code leaves the menus as they are.
 */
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
