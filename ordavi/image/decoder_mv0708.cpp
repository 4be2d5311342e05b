/*
 * Reads the variant bytes 814 and 815 and two servo addresses, as words at 353 and 355, into the
 * context. It then lists the heading, the speed steps, CV1 to CV69 with servo lines, and CV70 up
 * to a last CV chosen by firmware, CV56 and variant. The speed reset table and the identification
 * follow. An image too short makes fill_list_mv0708 return false and keep what it has listed.
 */
#include "image/decoder_mv0708.h"

#include "app/context.h"
#include "image/base_blocks.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/kennung.h"

namespace {

// CV1 to CV69 of the base map; a servo address in use shows in the CV12 or CV14 line in place of
// the CV's own byte, which the table keeps.
void cvLinesWithServos(Decoding& d)
{
    for (const CvMapRow& row : basisRows(1, 69)) {
        // A nonzero word at 353 means servo 1 is in use; the same test on 355 and 356 applies to
        // servo 2 and CV14.
        if (row.cv == 12 && (d.byte(353) != 0 || d.byte(354) != 0)) {
            d.add(QStringLiteral("CV12 = ") + d.text(855) + QLatin1Char(' ') +
                  valueText(d.ctx.decoding.servo1_adresse));
            // The table keeps the CV's own byte even though the line shows the servo address.
            d.store(12, valueText(d.byte(row.position)));
        } else if (row.cv == 14 && (d.byte(355) != 0 || d.byte(356) != 0)) {
            d.add(QStringLiteral("CV14 = ") + d.text(856) + QLatin1Char(' ') +
                  valueText(d.ctx.decoding.servo2_adresse));
            d.store(14, valueText(d.byte(row.position)));
        } else {
            d.plainCv(row.cv, row.position);
        }
    }
}

void extensionLines(Decoding& d, int firstCv, int lastCv)
{
    for (int cv = firstCv; cv <= lastCv; ++cv)
        d.plainCv(cv, erweiterungPosition(cv));
}

// CV70 to CV200; returns the last CV listed (159, 184 or 200).
int cvLines70to200(Decoding& d)
{
    Context& ctx = d.ctx;
    basis_cv70_97(d);
    basis_cv98(d);
    basis_cv99(d, {3, 4});
    basis_cv100_137(d);
    extensionLines(d, 138, 159);
    // Firmware 0 or below ends the list at CV159.
    if (ctx.decoder.firmware_nr <= 0)
        return 159;
    extensionLines(d, 160, 184);
    // Bit 1 of CV56's stored value, a nonzero byte-80 option and variant 0 together add CV185 to
    // CV200.
    if (!((numberOf(d.value(56)) & 2) && ctx.decoder.byte80_option > 0 && ctx.decoder.variante == 0))
        return 184;
    extensionLines(d, 185, 200);
    return 200;
}

} // namespace

bool fill_list_mv0708(Context& ctx, MainListView& view)
{
    Decoding d(ctx, view, ctx.link.empfangs_puffer);
    try {
        ctx.decoder.variante_cv183 = d.byte(814);
        ctx.decoder.variante = d.byte(815);
        ctx.decoding.servo1_adresse = d.word(353);
        ctx.decoding.servo2_adresse = d.word(355);
        d.add(d.text(574) + u':');
        basis_fahrstufen(d);
        cvLinesWithServos(d);
        const int lastCv = cvLines70to200(d);
        // The count is raised only above 159; at 159 the caller's count stays as it was.
        if (lastCv > 159)
            view.cvNummerCount = lastCv;
        reset_fahrstufen_1k(d);
        fill_list_kennung(d, KennungForm::Mv0708);
        return true;
    } catch (const ImageTooShort&) {
        return false;
    }
}
