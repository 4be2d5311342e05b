/*
 * Builds the main list for the battery firmware from the received image and the RAM tables.
 * fill_list_akku clears the list, reads the variant from byte 792, has the link fetch the RAM
 * tables, and then appends the speed steps, CV1 to CV98, CV99, CV100 to CV162 and the battery
 * evaluation. The outcome of that evaluation decides whether CV174 onwards, the speed reset table
 * and the identification follow. A byte beyond the image raises ImageTooShort, which empties the
 * list and tells the user.
 */
#include "image/decoder_akku.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "image/base_blocks.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/kennung.h"
#include "image/ram_tables.h"
#include "platform/ui.h"

void fill_list_fahrstufen(Decoding& d)
{
    d.add(d.text(574) + u':');
    basis_fahrstufen(d);
    basis_cv1_69(d);
    basis_cv70_97(d);
    basis_cv98(d);
}

void fill_list_cv100_162(Decoding& d)
{
    basis_cv100_137(d);
    for (int cv = 138; cv <= 162; ++cv)
        d.plainCv(cv, erweiterungPosition(cv));
}

namespace {

void cv99(Decoding& d)
{
    const Context& ctx = d.ctx;
    // CV99 appears only for sublevel 3 without the byte-80 option, or for sublevel 4 with it;
    // option 0 with sublevel 4 lists nothing.
    const bool listed = (ctx.decoder.byte80_option == 0 && ctx.decoder.decoder_sublevel == 3) ||
                        (ctx.decoder.byte80_option != 0 && ctx.decoder.decoder_sublevel == 4);
    if (!listed)
        return;
    const QString v = cv99Text(d.byte(kCv99Position));
    d.add(cvLabel(99) + v);
    d.store(99, v);
}

void cv174AndLater(Decoding& d)
{
    Context& ctx = d.ctx;
    // CV174 and CV175 always come from bytes 805 and 806; the later CVs appear only with byte-80
    // option 1.
    d.plainCv(174, 805);
    d.plainCv(175, 806);
    if (ctx.decoder.byte80_option != 1)
        return;
    for (int cv = 176; cv <= 184; ++cv)
        d.plainCv(cv, erweiterungPosition(cv));
    // Bit 1 of CV56's stored value (for example CV56 = 6, since 6 & 2 = 2), together with a
    // nonzero option and variant 0, adds CV185 to CV200.
    if ((numberOf(d.value(56)) & 2) && ctx.decoder.byte80_option > 0 && ctx.decoder.variante == 0) {
        for (int cv = 185; cv <= 200; ++cv)
            d.plainCv(cv, erweiterungPosition(cv));
        d.view.cvNummerCount = 200;
    } else {
        d.view.cvNummerCount = 184;
    }
}

void reportShortImage(Context& ctx, MainListView& view, const ImageTooShort& error)
{
    // Everything listed so far is dropped, so the list never shows a half-read image.
    view.lines.clear();
    view.programmKennung = {};
    view.cvZeile = {};
    const QString twoBreaks = QStringLiteral("\r\n\r\n");
    ctx.texts.meldung = QString::fromUtf8(error.what()) + twoBreaks + messageText(ctx, 94) + twoBreaks +
                        messageText(ctx, 100);
    ctx.ui.message(ctx.texts.meldung);
}

} // namespace

void fill_list_akku(Context& ctx, MainListView& view, const AkkuLink& link)
{
    // A copy of the image: the transactions below reply through the receive buffer.
    Decoding d(ctx, view, ctx.link.empfangs_puffer);
    try {
        ctx.decoding.akku_korrektur1 = false;
        ctx.decoding.akku_korrektur2 = false;
        view.cvNummerCount = 175;
        view.lines.clear();
        // Read before anything is listed, because cv174AndLater tests the variant.
        ctx.decoder.variante = d.byte(792);
        link.leseRamTabellen();
        fill_list_fahrstufen(d);
        cv99(d);
        fill_list_cv100_162(d);
        const AkkuEnd end = akku_auswertung(d, link);
        // Rewritten means a CV was written and a fresh read is due, so nothing more is listed;
        // ZeroSecond skips only the speed reset table.
        if (end == AkkuEnd::Rewritten)
            return;
        if (end == AkkuEnd::Normal) {
            cv174AndLater(d);
            view.cvWertWhite = true;
        }
        if (end != AkkuEnd::ZeroSecond)
            reset_fahrstufen_1k(d);
        fill_list_kennung(d, KennungForm::Akku);
        view.lines += zeige_ram_tabellen(ctx, ctx.link.ram_puffer);
    } catch (const ImageTooShort& error) {
        reportShortImage(ctx, view, error);
    }
}
