#include "image/decoder_512.h"

#include "app/context.h"
#include "image/base_blocks.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/kennung.h"

namespace {

template <typename Steps> bool run(Context& ctx, MainListView& view, Steps steps)
{
    Decoding d(ctx, view, ctx.link.empfangs_puffer);
    try {
        steps(d);
        return true;
    } catch (const ImageTooShort&) {
        return false;
    }
}

} // namespace

bool fill_list_alt(Context& ctx, MainListView& view)
{
    return run(ctx, view, [](Decoding& d) {
        d.view.showMenu(QStringLiteral("mnu_wartung"), false);
        d.view.cvZeile.visible = false;
        baseBlocksToCv137(d);
        basis_cv138_139(d);
        // The table the decoder loads into its speed steps on a reset through CV59, under the
        // headings the 1 KB decoders give it too.
        reset_fahrstufen(d, {d.text(303), d.text(304), d.text(305), d.text(306)}, 313);
        fill_list_kennung(d, KennungForm::Bild512);
        setze_fahrzeug_menues(d);
    });
}

bool fill_list_a7(Context& ctx, MainListView& view)
{
    return run(ctx, view, [](Decoding& d) {
        d.view.cvZeile.visible = false;
        d.view.showMenu(QStringLiteral("mnu_wartung"), false);
        basis_fahrstufen(d);
        basis_cv1_69(d);
        basis_cv98(d);
        basis_cv99(d, {3});
        basis_cv100_137(d);
        basis_cv138_139(d);
        // The trailer decoder has no CV140 to CV179; they read as 0.
        for (int cv = 140; cv <= 179; ++cv) {
            d.add(QStringLiteral("CV") + QString::number(cv) + QStringLiteral(" = ---"));
            d.store(cv, QStringLiteral("0"));
        }
        d.plainCv(kTrailerCv180.cv, kTrailerCv180.position);
        d.plainCv(kTrailerCv181.cv, kTrailerCv181.position);
        d.view.cvNummerCount = 181;
        fill_list_kennung(d, KennungForm::Bild512);
        setze_fahrzeug_menues(d);
    });
}
