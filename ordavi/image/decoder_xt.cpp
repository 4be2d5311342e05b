/*
 * Decodes the XT module's image into CV lines, a summary line and an identity caption, and sets
 * the receiver menus. setUp reads xt_version from byte 480 to pick the kind: Xt81 for type 81,
 * XtV1 for type 80 at version 1, Xt otherwise. xtLines then lists that kind's map rows, some of
 * them only at certain versions, and passes an IdentityForm to decodeIdentity. The list form picks
 * the kind from the xt_version held before decoding and restores the captured identity afterwards.
 */
#include "image/decoder_xt.h"

#include "app/context.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/identity.h"
#include "image/list_image.h"

namespace {

enum class XtKind
{
    Xt,
    XtV1,
    Xt81
};

QString xtSummary(Decoding& d)
{
    QString summary;
    // Joined by two spaces; the test expects a CV the map skipped to show whatever the table
    // already held, stale or empty.
    for (int cv : {23, 24, 39, 97, 98, 99, 100}) {
        if (!summary.isEmpty())
            summary += QStringLiteral("  ");
        summary += QStringLiteral("CV") + QString::number(cv) + u'=' + d.value(cv);
    }
    return summary;
}

std::optional<QString> versionSuffix(Decoding& d, XtKind kind)
{
    const Context& ctx = d.ctx;
    // XtV1 ignores xt_version: firmware 3, 5, 6 or 7 gives text 599, 600, 601 or 602, and any
    // other firmware gives no suffix.
    if (kind == XtKind::XtV1) {
        switch (ctx.decoder.firmware_nr) {
        case 3:
            return QStringLiteral(" | ") + d.text(599);
        case 5:
            return QStringLiteral(" | ") + d.text(600);
        case 6:
            return QStringLiteral(" | ") + d.text(601);
        case 7:
            return QStringLiteral(" | ") + d.text(602);
        default:
            return std::nullopt;
        }
    }
    switch (ctx.decoder.xt_version) {
    case 2:
        return QStringLiteral(" | XT-V2");
    case 3:
        // "+" needs kind Xt together with sub-version 43; kind 81 at version 3 shows plain XT-V3.
        return kind == XtKind::Xt && ctx.decoder.xt_unterversion == 43 ? QStringLiteral(" | XT-V3+")
                                                                       : QStringLiteral(" | XT-V3");
    case 4:
        if (kind == XtKind::Xt)
            return QStringLiteral(" | XT-V4");
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// `moduleRead`: a module has been read, or is being read, so that the module help has a module to
// describe.
void xtLines(Decoding& d, XtKind kind, bool moduleRead)
{
    Context& ctx = d.ctx;
    d.view.showMenu(QStringLiteral("mnu_hilfe_XT"), true);
    // The information window describes the first kind of module only, and only once one has been
    // read; elsewhere the item would open nothing.
    d.view.enableMenu(QStringLiteral("mnu_hilfe_XT"), moduleRead && kind != XtKind::Xt81);
    // Set again because the list form reaches xtLines without setUp; there the value comes from
    // the list-built image.
    ctx.decoder.xt_version = d.byte(480);
    // CV24 is listed for kind Xt at versions 3 and 4, for kind 81 only at version 3, and never for
    // XtV1; CV28 only for kind Xt with sub-version 43.
    const bool cv24 = kind == XtKind::Xt ? (ctx.decoder.xt_version == 3 || ctx.decoder.xt_version == 4)
                                         : kind == XtKind::Xt81 && ctx.decoder.xt_version == 3;
    const bool cv28 = kind == XtKind::Xt && ctx.decoder.xt_unterversion == 43;
    for (const CvMapRow& row : xtRows(kind != XtKind::XtV1, cv24, cv28))
        d.plainCv(row.cv, row.position);

    IdentityForm form;
    form.wertPosition = 459;
    form.undatedSuffix = QStringLiteral("-XT");
    form.keepHilfsText = true;
    if (kind == XtKind::Xt)
        form.summary = xtSummary;
    else
        form.summary = [](Decoding&) { return QString(); };
    // With no version suffix this returns nullopt, and the tests then expect only the base
    // caption.
    form.datedCaption = [kind](Decoding& dd, const QString& line) -> std::optional<QString> {
        if (const auto suffix = versionSuffix(dd, kind))
            return QStringLiteral(" | ") + line + *suffix;
        return std::nullopt;
    };
    decodeIdentity(d, form, kind == XtKind::Xt81 ? 81 : 80);
}

bool setUp(Context& ctx, MainListView& view, int typ)
{
    Decoding d(ctx, view, ctx.link.empfangs_puffer);
    try {
        view.showMenu(QStringLiteral("mnu_hilfe_XT"), true);
        ctx.decoder.xt_version = d.byte(480);
        xtLines(d, typ == 81 ? XtKind::Xt81 : ctx.decoder.xt_version == 1 ? XtKind::XtV1 : XtKind::Xt, true);
    } catch (const ImageTooShort&) {
        return false;
    }
    // Raised to at least 190, never lowered.
    if (view.cvNummerCount < 190)
        view.cvNummerCount = 190;
    view.showMenu(QStringLiteral("mnu_Receiver"), typ == 80);
    view.showMenu(QStringLiteral("mnu_fzg"), false);
    view.showMenu(QStringLiteral("mnu_movrix_xt_list"), true);
    view.enableMenu(QStringLiteral("mnu_movrix_xt_list"), true);
    for (const char* menu :
         {"mnu_MV07", "mnu_MV08", "mnu_MV06", "mnu_MV05", "mnu_MV04", "mnu_MV04_neu", "mnu_VListe"})
        view.showMenu(QString::fromLatin1(menu), false);
    // Only sub-version 2 shows these menus; other versions leave them as they were.
    if (ctx.decoder.xt_version == 2) {
        view.showMenu(QStringLiteral("mnu_space19"), true);
        view.showMenu(QStringLiteral("mnu_sonder_fct"), true);
    }
    return true;
}

} // namespace

bool xt_modul_80(Context& ctx, MainListView& view)
{
    return setUp(ctx, view, 80);
}

bool xt_modul_81(Context& ctx, MainListView& view)
{
    return setUp(ctx, view, 81);
}

void fill_list_xt_aus_liste(Context& ctx, MainListView& view, int decoderTyp)
{
    const ListIdentity identity = ListIdentity::from(ctx);
    const ListedValues listed = ListedValues::from(ctx);
    // Read before decoding, because xtLines overwrites xt_version from byte 480 of the list-built
    // image.
    const int xtVersion = ctx.decoder.xt_version;
    Decoding d(ctx, view, imageFromList(ctx, decoderTyp));
    d.listed = &listed;
    const XtKind kind = decoderTyp == 81 ? XtKind::Xt81 : xtVersion == 1 ? XtKind::XtV1 : XtKind::Xt;
    // Help is enabled here only when decoder_gelesen marks a module as read.
    xtLines(d, kind, ctx.editor.decoder_gelesen);
    identity.restore(ctx);
}
