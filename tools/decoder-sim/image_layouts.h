#pragma once

#include <QByteArray>
#include <vector>

// Where each decoder family keeps its CVs in the memory image, as the decoders' image layouts lay
// them down, row by row. The simulator writes CVs by these tables and the test images place CVs by
// them. They are kept apart from the program's own maps on purpose: a slip in either shows up as a
// difference between what the simulator or a test image holds and what the program decodes.
// Positions count from 1.
namespace layouts {

struct CvRow
{
    int cv;
    int position;

    bool operator==(const CvRow&) const = default;
};

// CV1 to CV137 of every vehicle decoder (the 512-byte images and the first part of the 1 KB
// images), in the order of the main list: CV1, CV2, CV3, CV5, CV11 to CV69, CV70 to CV97, CV98,
// CV100 to CV116, CV120 to CV137.
const std::vector<CvRow>& baseRows();
// CV138 and CV139 of the 512-byte images.
const std::vector<CvRow>& base512Rows();
// CV180 and CV181 of the trailer decoder.
const std::vector<CvRow>& trailerRows();
// CV138 to CV200 of the 1 KB images of MV07 and MV08.
const std::vector<CvRow>& extensionRows();
// CV2 and CV5 of the MV07 and MV08 with firmware variant 4, which keeps them in the bytes of CV163
// and CV164 instead of those of speed steps 1 and 28.
const std::vector<CvRow>& firmware4Rows();
// Every CV of the XT module in ascending order, CV23, CV24 and CV28 included.
const std::vector<CvRow>& xtRows();

enum class Layout
{
    Unknown,
    Base512,     // MV04 to MV06
    Trailer,     // the MV07 trailer decoder
    OneKilobyte, // MV07 and MV08
    Xt80,        // the XT module
    Xt81         // the XT module's second kind, which has no CV28
};

// The layout of a family code as the module reports it ("04", "27", "A7", "80", ...).
Layout layoutOf(const QByteArray& family);
// 1024 data bytes for MV07 and MV08, 512 for the other known families, 0 for an unknown one.
int imageLength(Layout layout);
// The byte that holds the CV, 0 when the layout gives it none; where two rows name the CV the
// first one counts.
int positionOf(Layout layout, int cv);
// The byte that holds the CV in a decoder of the layout whose image is `image`: its firmware
// variant (image byte 73 of the 1 KB images) may keep the CV elsewhere.
int positionOf(Layout layout, int cv, const QByteArray& image);

} // namespace layouts
