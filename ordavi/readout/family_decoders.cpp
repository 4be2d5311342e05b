#include "readout/family_decoders.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "image/dispatch.h"
#include "image/main_list_view.h"
#include "link/ram_lesen.h"
#include "link/schreibe_cv.h"
#include "readout/family_dispatch.h"

namespace {

// The window's present state, which a decoder changes only in part.
MainListView viewOf(MainControls& haupt)
{
    MainListView view;
    view.cvNummerCount = haupt.cvNummerCount();
    view.programmKennung = {haupt.caption(MainControl::Programm_Kennung),
                            haupt.isVisible(MainControl::Programm_Kennung)};
    view.cvZeile = {haupt.caption(MainControl::CV_Zeile), haupt.isVisible(MainControl::CV_Zeile)};
    return view;
}

void show(MainControls& haupt, const MainListView& view)
{
    for (const QString& line : view.lines)
        haupt.addListItem(line);
    if (view.cvNummerCount != haupt.cvNummerCount())
        haupt.setCvNummerCount(view.cvNummerCount);
    haupt.setCaption(MainControl::Programm_Kennung, view.programmKennung.caption);
    haupt.setVisible(MainControl::Programm_Kennung, view.programmKennung.visible);
    haupt.setCaption(MainControl::CV_Zeile, view.cvZeile.caption);
    haupt.setVisible(MainControl::CV_Zeile, view.cvZeile.visible);
    for (const auto& [name, menu] : view.menus) {
        if (menu.visible)
            haupt.setMenuVisible(name, *menu.visible);
        if (menu.enabled)
            haupt.setMenuEnabled(name, *menu.enabled);
    }
    if (view.cvWertWhite)
        haupt.setBackColor(MainControl::CV_Wert, 0xFFFFFF);
}

// The battery decoder reads the RAM tables and may correct CV162 or CV172 through the link.
AkkuLink akkuLink(Context& ctx, MainControls& haupt)
{
    AkkuLink link;
    link.leseRamTabellen = [&ctx, &haupt] { lese_ram_tabellen(ctx, haupt); };
    link.schreibeCv = [&ctx, &haupt](int cv, int value) {
        ctx.editor.aktuelle_cv = cv;
        schreibe_cv(ctx, haupt, value);
    };
    return link;
}

} // namespace

void runFamilyDecoder(Context& ctx, MainControls& haupt)
{
    for (const auto& [name, visible] : decoderMenus(ctx.decoder.decoder_typ))
        haupt.setMenuVisible(name, visible);
    MainListView view = viewOf(haupt);
    // A decoder that ends early leaves what it listed; the read goes on with the descriptions.
    dekodiere_bild(ctx, view, akkuLink(ctx, haupt));
    show(haupt, view);
}
