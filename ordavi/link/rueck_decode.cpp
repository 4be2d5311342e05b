#include "link/rueck_decode.h"

#include "app/context.h"
#include "image/cv_maps.h"
#include "platform/locale_info.h"

#include <cstdlib>

// The read-back decodes with the rows that the read-out's family decoders read, under the same
// conditions; every use of the image maps by the link is in this file.
namespace {

std::vector<CvMapRow> mv0708Rows(const Context& ctx)
{
    std::vector<CvMapRow> rows = cv_karte_basis();
    auto extend = [&rows](int firstCv, int lastCv) {
        for (int cv = firstCv; cv <= lastCv; ++cv)
            rows.push_back({cv, erweiterungPosition(cv)});
    };
    extend(138, 159);
    if (ctx.firmware_nr <= 0)
        return rows;
    extend(160, 184);
    const bool cv56Bit1 = ctx.cv_tabelle(56, 2).toInt() & 2;
    if (cv56Bit1 && ctx.speicher_bild[80] > 0 && ctx.variante == 0)
        extend(185, 200);
    return rows;
}

std::vector<CvMapRow> xtRowsFor(const Context& ctx)
{
    // Sub-version 1 has no CV23, CV24 and CV28; CV24 came with sub-versions 3 and 4, CV28 with the
    // module whose image byte 478 reads 43.
    const bool v1 = ctx.xt_version == 1;
    const bool cv24 = ctx.xt_version == 3 || ctx.xt_version == 4;
    const bool cv28 = !v1 && ctx.speicher_bild[478] == 43;
    return xtRows(!v1, cv24, cv28);
}

// (152 - byte) / 2, a half written with the user's decimal separator, as the CV table shows it.
QString cv99Text(int byte157)
{
    if (byte157 == 0)
        return QStringLiteral("0");
    const int twice = 152 - byte157;
    if (twice % 2 == 0)
        return QString::number(twice / 2);
    const QString sign = twice < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(std::abs(twice) / 2) + decimalSeparator() + QLatin1Char('5');
}

} // namespace

void image_zu_cv_werte(Context& ctx)
{
    const int typ = ctx.decoder_typ;
    std::vector<CvMapRow> rows;
    bool withCv99 = false;
    if ((typ >= 0 && typ <= 6) || typ == 57) {
        rows = imageMapFor(typ);
        withCv99 = ctx.decoder_sublevel == 3;
    } else if (typ == 7 || typ == 8) {
        rows = mv0708Rows(ctx);
        withCv99 = ctx.decoder_sublevel == 3 || ctx.decoder_sublevel == 4;
    } else if (typ == 80) {
        rows = xtRowsFor(ctx);
    }
    for (const CvMapRow& row : rows)
        ctx.cv_rueckgelesen[row.cv] = QString::number(ctx.speicher_bild[row.position]);
    if (withCv99)
        ctx.cv_rueckgelesen[99] = cv99Text(ctx.speicher_bild[kCv99Position]);
    // The trailer decoder has no bytes for CV140 to CV179; the read-out shows them as 0.
    if (typ == 57) {
        for (int cv = 140; cv <= 179; ++cv)
            ctx.cv_rueckgelesen[cv] = QStringLiteral("0");
    }
}
