#pragma once

#include <vector>

// One row of a memory-image map: CV `cv` holds the value of image byte `position`, positions
// counted from 1 as the interface module sends them.
struct CvMapRow
{
    int cv;
    int position;

    bool operator==(const CvMapRow&) const = default;
};

// cv_karte_basis: the map that every vehicle decoder shares (MV04 to MV08 and the trailer decoder)
// for CV1 to CV137, in the order of the main list's CV lines: CV1, CV2, CV3, CV5, CV11 to CV69,
// CV70 to CV97 (the speed table), CV98, CV100 to CV116, CV120 to CV137. CV2 and CV5 read the bytes
// of speed steps 1 and 28 (55 and 1). CV99 is computed from byte 157 and has no row.
const std::vector<CvMapRow>& cv_karte_basis();

// The rows of cv_karte_basis whose CV lies in [firstCv, lastCv], in map order.
std::vector<CvMapRow> basisRows(int firstCv, int lastCv);

// The rows of `rows` whose CV lies in [firstCv, lastCv], in their order.
std::vector<CvMapRow> rowsBetween(const std::vector<CvMapRow>& rows, int firstCv, int lastCv);

// The byte from which CV99 is computed: (152 - byte) / 2, or 0 for a byte of 0.
constexpr int kCv99Position = 157;

// The 512-byte images keep CV138 and CV139 here; the 1 KB images of MV07 and MV08 take every CV
// from CV138 to CV200 from byte CV + 631 instead (cv_karte_erweiterung).
constexpr CvMapRow kBasis512Cv138{138, 343};
constexpr CvMapRow kBasis512Cv139{139, 344};
constexpr int erweiterungPosition(int cv)
{
    return cv + 631;
}

// The trailer decoder's own CVs beyond the base map.
constexpr CvMapRow kTrailerCv180{180, 345};
constexpr CvMapRow kTrailerCv181{181, 346};

// cv_karte_xt: the XT module's rows that every sub-version and module kind reads, in ascending
// CV order (147 rows).
const std::vector<CvMapRow>& cv_karte_xt();

// The XT rows that only some decoders read.
constexpr CvMapRow kXtCv23{23, 463};
constexpr CvMapRow kXtCv24{24, 464};
constexpr CvMapRow kXtCv28{28, 351};

// cv_karte_xt with the chosen conditional rows in their places, in ascending CV order.
std::vector<CvMapRow> xtRows(bool withCv23, bool withCv24, bool withCv28);

// cv_karte_fw4: the rows from which the MV07 and MV08 with firmware variant 4 take CV values, in
// the order of the main list's CV lines: cv_karte_basis with CV2 and CV5 from bytes 794 and 795
// (the bytes of CV163 and CV164), without CV70 to CV97, whose values this firmware scales from a
// table of words, then CV138 to CV171 by the extension rule.
const std::vector<CvMapRow>& cv_karte_fw4();

// Every row a full read of the family reads (decoder_typ 0 to 8, 57, 80, 81): the rows from which
// an opened list rebuilds its decoder's image. Empty for an unknown family.
std::vector<CvMapRow> imageMapFor(int decoderTyp);

// The rows from which the family's decoder for firmware variant `firmware` takes CV values, each
// the value of one image byte: cv_karte_fw4 for the MV07 and MV08 with firmware variant 4,
// imageMapFor(decoderTyp) for every other decoder. The CVs that share an image byte are the CVs
// of rows with the same position.
std::vector<CvMapRow> decoderMapFor(int decoderTyp, int firmware);

// The image byte that a map's rows give the CV, or 0 when they give it none. Where two rows name
// the CV the first one wins.
int positionIn(const std::vector<CvMapRow>& rows, int cv);

// The number of data bytes in the family's memory image: 1024 for MV07 and MV08, 512 for the
// other known families, 0 for an unknown family code.
int imageSizeFor(int decoderTyp);
