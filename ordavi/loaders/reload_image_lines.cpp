/*
 * Rebuilds the reload's main-list lines for MV07/MV08 decoders and for the XT module from the
 * image copy that the last read left, instead of from a list file. Each function first checks that
 * the kept image belongs to the current family and is long enough. It then passes image bytes
 * through a Decoding bound to a fresh MainListView and copies the view's lines out. listen_version
 * and decoder_version are taken from the image last, after the CVs.
 */
#include "loaders/reload_image_lines.h"

#include "app/context.h"
#include "app/decoder_version.h"
#include "image/base_blocks.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/memory_layout.h"

namespace {

constexpr int kMv0708ImageSize = 1025;
constexpr int kXtImageSize = 513;

bool keptImage(const Context& ctx, int size)
{
    // Both checks must pass. An image of another family, or one shorter than the layout needs,
    // makes the caller return false and leave `lines` untouched.
    return ctx.decoder.bild_familie == ctx.decoder.decoder_typ && ctx.decoder.bild_kopie.size() >= size;
}

void takeVersions(Decoding& d)
{
    d.ctx.decoder.listen_version = d.byte(192);
    setDecoderVersion(d.ctx, layoutText(memoryLayout(d.ctx.decoder.decoder_typ, d.byte(1), d.byte(2))));
}

} // namespace

bool standart_liste_mv0708(Context& ctx, QStringList& lines)
{
    if (!keptImage(ctx, kMv0708ImageSize))
        return false;
    MainListView view;
    Decoding d(ctx, view, ctx.decoder.bild_kopie);
    baseBlocksToCv137(d);
    for (int cv = 138; cv <= 159; ++cv)
        d.plainCv(cv, erweiterungPosition(cv));
    if (ctx.decoder.firmware_nr > 0)
        d.plainCv(160, erweiterungPosition(160));
    if (ctx.decoder.variante == 1)
        d.plainCv(161, erweiterungPosition(161));
    reset_fahrstufen_1k(d);
    takeVersions(d);
    lines = view.lines;
    return true;
}

bool standart_liste_xt(Context& ctx, QStringList& lines)
{
    if (!keptImage(ctx, kXtImageSize))
        return false;
    MainListView view;
    Decoding d(ctx, view, ctx.decoder.bild_kopie);
    for (const CvMapRow& row : cv_karte_xt()) {
        // CV92 is in the module's map but is left out of the list.
        if (row.cv != 92)
            d.plainCv(row.cv, row.position);
    }
    // Byte 192 decides the processor: 0 marks an ATmega168, any other value an ATmega328, so
    // exactly one of the two flags is set.
    const int processor = d.byte(192);
    ctx.decoder.ist_atmega168 = processor == 0;
    ctx.decoder.ist_atmega328 = processor != 0;
    takeVersions(d);
    lines = view.lines;
    return true;
}
