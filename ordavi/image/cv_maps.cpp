/*
 * Builds the fixed tables that tie each CV of a decoder family to the image byte holding its
 * value, and picks the table for a family code. The base, fw4 and XT tables are built once, on
 * first use, in function-local statics. The fw4 table is derived from the base table, and the
 * family maps are copies of these tables with extra rows. Rows keep the order of the main list's
 * CV lines, and lookups scan them in that order.
 */
#include "image/cv_maps.h"

namespace {

std::vector<CvMapRow> buildBasis()
{
    std::vector<CvMapRow> rows{{1, 71},   {2, 55},   {3, 339},  {5, 1},    {11, 346}, {12, 347},
                               {13, 349}, {14, 350}, {15, 340}, {16, 341}, {17, 187}, {18, 188},
                               {19, 342}, {20, 64},  {21, 63},  {22, 62},  {23, 60},  {24, 176},
                               {25, 146}, {26, 130}, {27, 178}, {28, 177}, {29, 189}};
    for (int cv = 30; cv <= 58; ++cv)
        rows.push_back({cv, cv + 163});
    rows.push_back({59, 178}); // the byte of CV27; byte 222 is not read
    rows.push_back({60, 223});
    rows.push_back({61, 224});
    for (int cv = 62; cv <= 69; ++cv)
        rows.push_back({cv, 248 - cv});
    for (int cv = 70; cv <= 97; ++cv)
        rows.push_back({cv, 2 * cv - 139});
    rows.push_back({98, 158});
    for (int cv = 100; cv <= 116; ++cv)
        rows.push_back({cv, cv + 60});
    // CV120 to CV137 read bytes 321 to 338.
    for (int cv = 120; cv <= 137; ++cv)
        rows.push_back({cv, cv + 201});
    return rows;
}

std::vector<CvMapRow> buildFw4()
{
    std::vector<CvMapRow> rows;
    // Derived from the base table, whose static is complete once its first call returns.
    for (CvMapRow row : cv_karte_basis()) {
        if (row.cv >= 70 && row.cv <= 97)
            continue;
        if (row.cv == 2)
            row.position = erweiterungPosition(163);
        else if (row.cv == 5)
            row.position = erweiterungPosition(164);
        rows.push_back(row);
    }
    for (int cv = 138; cv <= 171; ++cv)
        rows.push_back({cv, erweiterungPosition(cv)});
    return rows;
}

std::vector<CvMapRow> buildXt()
{
    std::vector<CvMapRow> rows{{1, 471},  {11, 346}, {12, 347}, {13, 349}, {14, 350}, {15, 367},
                               {17, 342}, {18, 343}, {22, 462}, {29, 189}, {30, 353}};
    auto run = [&rows](int firstCv, int lastCv, int firstPosition) {
        // Consecutive CVs go on consecutive bytes: run(31, 42, 355) puts CV31 on byte 355 and CV42
        // on byte 366.
        for (int cv = firstCv; cv <= lastCv; ++cv)
            rows.push_back({cv, firstPosition + cv - firstCv});
    };
    run(31, 42, 355);
    run(43, 58, 369);
    rows.push_back({59, 222});
    run(60, 91, 385);
    rows.push_back({92, 420});
    rows.push_back({96, 368});
    run(97, 99, 417);
    run(100, 108, 1);
    run(111, 118, 18);
    run(120, 135, 33);
    // CV140 to CV176 go on bytes 49 to 85; this last run brings the table to 147 rows.
    run(140, 176, 49);
    return rows;
}

} // namespace

const std::vector<CvMapRow>& cv_karte_basis()
{
    static const std::vector<CvMapRow> rows = buildBasis();
    return rows;
}

std::vector<CvMapRow> basisRows(int firstCv, int lastCv)
{
    return rowsBetween(cv_karte_basis(), firstCv, lastCv);
}

std::vector<CvMapRow> rowsBetween(const std::vector<CvMapRow>& rows, int firstCv, int lastCv)
{
    std::vector<CvMapRow> between;
    for (const CvMapRow& row : rows)
        if (row.cv >= firstCv && row.cv <= lastCv)
            between.push_back(row);
    return between;
}

const std::vector<CvMapRow>& cv_karte_fw4()
{
    static const std::vector<CvMapRow> rows = buildFw4();
    return rows;
}

const std::vector<CvMapRow>& cv_karte_xt()
{
    static const std::vector<CvMapRow> rows = buildXt();
    return rows;
}

std::vector<CvMapRow> xtRows(bool withCv23, bool withCv24, bool withCv28)
{
    std::vector<CvMapRow> rows;
    for (const CvMapRow& row : cv_karte_xt()) {
        // Inserting just before CV29 keeps the rows in ascending CV order.
        if (row.cv == 29) {
            // CV23, CV24 and CV28 stand between CV22 and CV29.
            if (withCv23)
                rows.push_back(kXtCv23);
            if (withCv24)
                rows.push_back(kXtCv24);
            if (withCv28)
                rows.push_back(kXtCv28);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<CvMapRow> imageMapFor(int decoderTyp)
{
    std::vector<CvMapRow> rows;
    // Codes 0 to 6 and 57 share the 512-byte layout; code 57 adds its two trailer CVs.
    if ((decoderTyp >= 0 && decoderTyp <= 6) || decoderTyp == 57) {
        rows = cv_karte_basis();
        rows.push_back(kBasis512Cv138);
        rows.push_back(kBasis512Cv139);
        if (decoderTyp == 57) {
            rows.push_back(kTrailerCv180);
            rows.push_back(kTrailerCv181);
        }
    } else if (decoderTyp == 7 || decoderTyp == 8) {
        rows = cv_karte_basis();
        for (int cv = 138; cv <= 200; ++cv)
            rows.push_back({cv, erweiterungPosition(cv)});
    } else if (decoderTyp == 80 || decoderTyp == 81) {
        // Code 80 also reads CV28; code 81 does not.
        rows = xtRows(true, true, decoderTyp == 80);
    }
    // Any other code gives an empty map.
    return rows;
}

std::vector<CvMapRow> decoderMapFor(int decoderTyp, int firmware)
{
    if ((decoderTyp == 7 || decoderTyp == 8) && firmware == 4)
        return cv_karte_fw4();
    return imageMapFor(decoderTyp);
}

int positionIn(const std::vector<CvMapRow>& rows, int cv)
{
    for (const CvMapRow& row : rows) {
        // A linear scan in which the first matching row wins. Positions count from 1, so the 0
        // returned for a missing CV is never a byte.
        if (row.cv == cv)
            return row.position;
    }
    return 0;
}

int imageSizeFor(int decoderTyp)
{
    if (decoderTyp == 7 || decoderTyp == 8)
        return 1024;
    if ((decoderTyp >= 0 && decoderTyp <= 6) || decoderTyp == 57 || decoderTyp == 80 || decoderTyp == 81)
        return 512;
    return 0;
}
