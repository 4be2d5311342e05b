/*
 * Builds the main list of an opened saved list and names its explanation file, each chosen by
 * decoder family, firmware variant and row count. openedListLayout dispatches on decoder_typ and
 * hands families 7 and 8 to mv0708Layout. That function picks one of four layouts: the inline one,
 * the battery view of zeige_liste_akku, the firmware 6 fill, or a file layout of 182 or 184 rows.
 * ctx.decoding.lesen_aktiv is set only around the last three. openedListExplanationFile maps list
 * version, family, firmware and language to a .txt name.
 */
#include "lists/opened_views.h"

#include "app/context.h"
#include "image/decoder_variants.h"
#include "image/decoder_xt.h"
#include "image/decoding.h"
#include "image/list_layouts.h"
#include "image/main_list_view.h"
#include "texts/language_suffix.h"

namespace {

// MV07 and MV08: the inline layout, or the view of the firmware variant and row count.
void mv0708Layout(Context& ctx, MainListView& view, int fileLines)
{
    const int firmware = ctx.decoder.firmware_nr;
    const int rows = ctx.editor.cv_anzahl;
    // Firmware 8 counts as battery only with 182 rows; firmware 5 does at any row count.
    const bool battery = firmware == 5 || (firmware == 8 && rows == 182);
    // Only firmware 3, a battery list or 182 rows leaves the inline layout. Firmware 6 with 200
    // rows gets Mv0708, and firmware 6 with 182 rows the fw6 fill. Firmware 0 with 182 rows gets
    // File182, and only firmware 3 with 184 rows gets File184.
    if (firmware != 3 && !battery && rows != 182) {
        view.lines += layoutLines(ctx, ListLayout::Mv0708);
        return;
    }
    ctx.decoding.lesen_aktiv = true;
    if (battery)
        view.lines += zeige_liste_akku(ctx, fileLines);
    else if (firmware == 6)
        fill_list_fw6_aus_liste(ctx, view);
    else
        view.lines +=
            layoutLines(ctx, firmware == 3 && rows == 184 ? ListLayout::File184 : ListLayout::File182);
    ctx.decoding.lesen_aktiv = false;
}

} // namespace

void openedListLayout(Context& ctx, MainListView& view, int fileLines)
{
    const int family = ctx.decoder.decoder_typ;
    if (family >= 0 && family <= 6)
        view.lines += layoutLines(ctx, ListLayout::Mv04to06);
    else if (family == 7 || family == 8)
        mv0708Layout(ctx, view, fileLines);
    else if (family == 57)
        view.lines += layoutLines(ctx, ListLayout::Trailer);
    else if (family == 80 || family == 81)
        fill_list_xt_aus_liste(ctx, view, family);
}

QStringList zeige_liste_akku(Context& ctx, int fileLines)
{
    ctx.decoder.variante = numberOf(ctx.editor.cv_tabelle(161, 2));
    QStringList lines = layoutLines(ctx, ListLayout::BatteryFixed);
    const auto& stored = ctx.editor.listen_zeilen;
    // The tail stops at the smaller of the file's line count and the stored lines; below 178 only
    // the fixed lines are returned.
    const int last = qMin(fileLines, int(stored.last));
    bool seenComputed = false;
    bool afterComputed = false;
    for (int n = 178; n <= last; ++n) {
        const QString& line = stored[n];
        if (!afterComputed && line.contains(QLatin1String("Ende FS")))
            break;
        lines << line;
        afterComputed = !seenComputed && line.contains(QLatin1String("Berechnete"));
        seenComputed = seenComputed || afterComputed;
    }
    return lines;
}

QString openedListExplanationFile(const Context& ctx)
{
    const int family = ctx.decoder.decoder_typ;
    const int firmware = ctx.decoder.firmware_nr;
    const int language = ctx.texts.sprach_index;
    const bool receiver = family == 80 || family == 81;
    // The files ship in every language, and the list is shown in the user's, as after a read.
    const auto inLanguage = [language](const QString& base, LanguageForm form = LanguageForm::Underscore) {
        return base + languageSuffix(form, language) + QStringLiteral(".txt");
    };
    // A receiver module's list gets the receiver's explanations whatever its list-version byte
    // says: the older decoders' file would explain a vehicle's CVs.
    if (ctx.decoder.listen_version == 0 && !receiver)
        return inLanguage(QStringLiteral("CV_exp"));
    switch (family) {
    case 0:
    case 4:
        return inLanguage(QStringLiteral("CV_exp_Mai10_4"));
    case 1:
        return inLanguage(QStringLiteral("CV_exp_v1_5"));
    case 2:
        return inLanguage(QStringLiteral("CV_exp_v1_6"));
    case 5:
        return inLanguage(QStringLiteral("CV_exp_Mai10_5"));
    case 6:
        return inLanguage(QStringLiteral("CV_exp_Mai10_6"));
    default:
        break;
    }
    // Families 0, 1, 2, 4, 5 and 6 have already returned whatever the language; the rest get an
    // empty name for a language isFileLanguage rejects.
    if (!isFileLanguage(language))
        return {};
    if (family == 7 || family == 8) {
        // Family 7 with firmware 0 and 182 rows gives CV_exp_mv07_F3 plus the suffix; with
        // firmware 4 and 200 rows it gives CV_exp_mv07.
        const QString variant = firmware == 5                                  ? QStringLiteral("_F5")
                                : firmware == 3 || ctx.editor.cv_anzahl == 182 ? QStringLiteral("_F3")
                                                                               : QString();
        return inLanguage(QStringLiteral("CV_exp_mv0%1").arg(family) + variant);
    }
    if (family == 57)
        return inLanguage(QStringLiteral("CV_exp_an07"));
    if (receiver)
        return inLanguage(QStringLiteral("CV_exp_receiver"), LanguageForm::Lower);
    return {};
}
