/*
 * Lists the base-map CVs of a vehicle decoder from its image into the Decoding's lines and table,
 * in blocks that the decoders call in their own orders; baseBlocksToCv137 is one such order. The
 * speed-step block also keeps the editor's pending values (column 15) of CV2 and CV94 to CV97 in
 * step with what was read. An opened list (d.listed) keeps its own CV2, CV5 and CV99.
 */
#include "image/base_blocks.h"

#include "app/context.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/list_image.h"

#include <algorithm>
#include <set>

void basis_fahrstufen(Decoding& d)
{
    Context& ctx = d.ctx;
    CvTable& table = ctx.editor.cv_tabelle;
    // CV2 and steps 1 to 4 get the decoder's value as their pending one, which waits for nothing.
    // A value typed or loaded for one of them that still waits is the user's: it keeps waiting.
    std::set<int> waiting;
    // Checked before the loop stores new values, because the comparison needs column 2 as it stood
    // before this read.
    for (const int cv : {2, 94, 95, 96, 97}) {
        if (!table(cv, 15).isEmpty() && table(cv, 15) != table(cv, 2))
            waiting.insert(cv);
    }
    const auto setPending = [&](int cv, const QString& value) {
        if (!waiting.count(cv))
            table(cv, 15) = value;
    };
    const QString prefix = d.text(301);
    for (int k = 1; k <= 28; ++k) {
        // k = 1 gives CV97 from byte 55, and k = 28 gives CV70 from byte 1.
        const int cv = 98 - k;
        const QString v = d.valueOf(cv, 57 - 2 * k);
        d.add(prefix + stepLabel(k) + v);
        d.store(cv, v);
        if (k == 1) {
            // An opened list keeps its own CV2 and CV5.
            if (!d.listed) {
                // CV2 follows step 1, the value of CV97.
                table(2, 2) = table(97, 2);
                setPending(2, table(97, 2));
            }
            setPending(97, table(97, 2));
        } else if (k <= 4) {
            setPending(cv, v);
        }
    }
    // CV5 follows step 28, the value of CV70.
    if (!d.listed)
        table(5, 2) = table(70, 2);
    d.add(QStringLiteral(" "));
}

void basis_cv1_69(Decoding& d)
{
    for (const CvMapRow& row : basisRows(1, 69))
        d.plainCv(row.cv, row.position);
}

void basis_cv70_97(Decoding& d)
{
    for (const CvMapRow& row : basisRows(70, 97)) {
        const int v = d.byte(row.position);
        d.add(cvLabel(row.cv) + valueText(v));
        // The position 2 × CV - 139 matches the speed-step bytes: CV97 is byte 55 and lands in
        // fahrstufen_werte[1], CV70 in [28].
        d.ctx.editor.fahrstufen_werte[98 - row.cv] = v;
    }
}

void basis_cv98(Decoding& d)
{
    d.plainCv(98, 158);
}

void basis_cv99(Decoding& d, std::initializer_list<int> sublevels)
{
    if (std::find(sublevels.begin(), sublevels.end(), d.ctx.decoder.decoder_sublevel) == sublevels.end())
        return;
    // An opened list supplies CV99 as its text; otherwise the value is computed from byte 157.
    const QString v = d.listed ? d.listed->values[99] : cv99Text(d.byte(kCv99Position));
    d.add(cvLabel(99) + v);
    d.store(99, v);
}

void basis_cv100_137(Decoding& d)
{
    for (const CvMapRow& row : basisRows(100, 137))
        d.plainCv(row.cv, row.position);
}

void basis_cv138_139(Decoding& d)
{
    d.plainCv(kBasis512Cv138.cv, kBasis512Cv138.position);
    d.plainCv(kBasis512Cv139.cv, kBasis512Cv139.position);
}

void baseBlocksToCv137(Decoding& d)
{
    basis_fahrstufen(d);
    basis_cv1_69(d);
    basis_cv70_97(d);
    basis_cv98(d);
    basis_cv99(d, {3});
    basis_cv100_137(d);
}

void reset_fahrstufen(Decoding& d, const QStringList& headings, int base)
{
    d.add(QStringLiteral(" "));
    for (const QString& heading : headings)
        d.add(heading);
    d.add(QStringLiteral(" "));
    const QString prefix = d.text(301);
    for (int k = 28; k >= 1; --k)
        d.add(prefix + u' ' + QString::number(k) + QStringLiteral(" = ") + valueText(d.byte(base - 2 * k)));
}

void reset_fahrstufen_1k(Decoding& d)
{
    reset_fahrstufen(d, {d.text(303), d.text(304), d.text(305), d.text(306)}, 57);
}

void setze_fahrzeug_menues(Decoding& d)
{
    d.view.showMenu(QStringLiteral("mnu_Receiver"), false);
    d.view.showMenu(QStringLiteral("mnu_fzg"), true);
    d.view.showMenu(QStringLiteral("mnu_movrix_xt_list"), false);
    d.view.enableMenu(QStringLiteral("mnu_movrix_xt_list"), false);
}
