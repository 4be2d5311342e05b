#include "readout/family_decoders.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "image/dispatch.h"
#include "image/main_list_view.h"
#include "link/ram_lesen.h"
#include "link/schreibe_cv.h"
#include "readout/family_dispatch.h"

namespace {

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
    MainListView view = currentView(haupt);
    // A decoder that ends early leaves what it listed; the read goes on with the descriptions.
    dekodiere_bild(ctx, view, akkuLink(ctx, haupt));
    showView(haupt, view);
}
