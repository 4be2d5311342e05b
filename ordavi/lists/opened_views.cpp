#include "lists/opened_views.h"

#include "app/context.h"
#include "image/decoder_variants.h"
#include "image/decoder_xt.h"
#include "image/decoding.h"
#include "image/list_layouts.h"
#include "image/main_list_view.h"

namespace {

// MV07 and MV08: the inline layout, or the view of the firmware variant and row count.
void mv0708Layout(Context& ctx, MainListView& view, int fileLines)
{
    const int firmware = ctx.decoder.firmware_nr;
    const int rows = ctx.editor.cv_anzahl;
    const bool battery = firmware == 5 || (firmware == 8 && rows == 182);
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

QString languageSuffix(int sprachIndex, bool lowerCase)
{
    static const char* const upper[] = {"", "_NL", "_EN", "_ES", "_FR"};
    const QString suffix = QString::fromLatin1(upper[sprachIndex - 1]);
    return lowerCase ? suffix.toLower() : suffix;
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
    if (ctx.decoder.listen_version == 0)
        return QStringLiteral("CV_exp.txt");
    switch (family) {
    case 0:
    case 4:
        return QStringLiteral("CV_exp_Mai10_4.txt");
    case 1:
        return QStringLiteral("CV_exp_v1_5.txt");
    case 2:
        return QStringLiteral("CV_exp_v1_6.txt");
    case 5:
        return QStringLiteral("CV_exp_Mai10_5.txt");
    case 6:
        return QStringLiteral("CV_exp_Mai10_6.txt");
    default:
        break;
    }
    if (language < 1 || language > 5)
        return {};
    if (family == 7 || family == 8) {
        const QString variant = firmware == 5                                  ? QStringLiteral("_F5")
                                : firmware == 3 || ctx.editor.cv_anzahl == 182 ? QStringLiteral("_F3")
                                                                               : QString();
        return QStringLiteral("CV_exp_mv0%1").arg(family) + variant + languageSuffix(language, false) +
               QStringLiteral(".txt");
    }
    if (family == 57)
        return QStringLiteral("CV_exp_an07") + languageSuffix(language, false) + QStringLiteral(".txt");
    if (family == 80 || family == 81)
        return QStringLiteral("CV_exp_receiver") + languageSuffix(language, true) + QStringLiteral(".txt");
    return {};
}
