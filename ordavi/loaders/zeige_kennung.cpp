/*
 * Builds the receiver module's window contents: the CV table lines, then an identity block, then
 * the CV count and menus. The block comes from one of two sources. The kept image is decoded
 * through an identity form whose callbacks add nothing. Otherwise the list trailer's fixed lines
 * are shown and also stored in the decoder state and two decoding fields, where later code can
 * read them.
 */
#include "loaders/zeige_kennung.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "formats/number_text.h"
#include "image/decoding.h"
#include "image/identity.h"
#include "image/list_layouts.h"
#include "lists/mvr_file.h"

namespace {

constexpr int kXtImageSize = 513;
constexpr int kTrailerEnd = 178; // the "Ende CV" line of a saved list of 176 CVs

QStringList imageIdentity(Context& ctx)
{
    MainListView view;
    // Decoded lines are collected in a local view and returned, so the main list gets them only
    // through the caller.
    Decoding d(ctx, view, ctx.decoder.bild_kopie);
    IdentityForm form;
    form.wertPosition = 459;
    form.undatedSuffix = QStringLiteral("-XT");
    form.keepHilfsText = true;
    form.summary = [](Decoding&) { return QString(); };
    form.datedCaption = [](Decoding&, const QString&) -> std::optional<QString> { return std::nullopt; };
    decodeIdentity(d, form, ctx.decoder.bild_familie);
    return view.lines;
}

// The trailer of a saved receiver list: the identity byte (179), the four identity texts as the
// list stores them (180 to 183), the processor (185) and the list version (186).
QStringList trailerIdentity(Context& ctx)
{
    const auto line = [&ctx](int n) { return ctx.editor.listen_zeilen[n]; };
    DecoderState& d = ctx.decoder;
    // Exact, case-sensitive match: "atmega168", an empty line or any other text counts as
    // ATmega328.
    d.ist_atmega168 = line(185) == QLatin1String("ATmega168");
    d.ist_atmega328 = !d.ist_atmega168;
    // A line that is no whole number leaves listen_version unchanged.
    if (const std::optional<int> version = wholeNumber(line(186)))
        d.listen_version = *version;
    d.ident_wert59 = line(179);
    d.ident_text1 = line(180);
    d.ident_text2 = line(181);
    d.ident_text3 = line(182);
    d.ident_text4 = line(183);
    // Only texts 1 and 3 are copied onward; texts 2 and 4 stay in the decoder state.
    ctx.decoding.ident_feld_a = d.ident_text1;
    ctx.decoding.ident_feld_b = d.ident_text3;
    return {QStringLiteral(" "),
            messageText(ctx, 447),
            line(179),
            QStringLiteral(" "),
            messageText(ctx, 448),
            line(180),
            line(181),
            line(182),
            line(183)};
}

} // namespace

void zeige_kennung(Context& ctx, MainControls& haupt)
{
    QStringList lines = layoutLines(ctx, ListLayout::ReceiverTable);
    const int family = ctx.decoder.bild_familie;
    // A family 80 or 81 image of at least 513 bytes wins over an opened list; a shorter image
    // falls through to the trailer check.
    if ((family == 80 || family == 81) && ctx.decoder.bild_kopie.size() >= kXtImageSize)
        lines += imageIdentity(ctx);
    else if (isEndOfCvs(ctx.editor.listen_zeilen[kTrailerEnd]))
        lines += trailerIdentity(ctx);
    for (const QString& line : lines)
        haupt.addListItem(line);
    // A count of 150 or more is kept as it is.
    if (haupt.cvNummerCount() < 150)
        haupt.setCvNummerCount(176);
    haupt.setMenuVisible(QStringLiteral("mnu_Receiver"), true);
    // Hides the menus of the other decoder kinds.
    for (const char* menu : {"mnu_fzg", "mnu_MV07", "mnu_MV08", "mnu_MV06", "mnu_MV05", "mnu_MV04",
                             "mnu_MV04_neu", "mnu_VListe"})
        haupt.setMenuVisible(QLatin1String(menu), false);
}
