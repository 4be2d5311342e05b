/*
 * Checks the program's CV-to-byte maps against the simulator's layouts, row for row. asLayoutRows
 * converts the program's rows into the simulator's row type, without drops the CVs that a
 * conditional map leaves out, and sameRows compares the two in order. It names the first row that
 * differs before it reports a difference in size. The tests cover the base map, the extension
 * positions for CV138 to CV200, the XT map with its conditional rows, each family's whole map and
 * image size, and the ImageBuilder that the decoder tests use to make images.
 */
#include "image/cv_maps.h"
#include "tests/support/image_builder.h"
#include "tools/decoder-sim/image_layouts.h"

#include <algorithm>
#include <gtest/gtest.h>

// The program's image maps, row by row, against the layouts the simulator keeps: those are typed
// separately from the decoders' layout tables, so a CV read from a neighbouring byte shows here.
namespace {

// Keeps only the CV and byte position of each row, in the same order, so the rows can be compared
// with the simulator's.
std::vector<layouts::CvRow> asLayoutRows(const std::vector<CvMapRow>& rows)
{
    std::vector<layouts::CvRow> result;
    for (const CvMapRow& row : rows)
        result.push_back({row.cv, row.position});
    return result;
}

// Takes the rows by value and returns the copy with every row whose CV is in cvs removed; the rest
// keep their order, and an empty cvs returns the rows unchanged.
std::vector<layouts::CvRow> without(std::vector<layouts::CvRow> rows, std::initializer_list<int> cvs)
{
    std::erase_if(rows, [&](const layouts::CvRow& row) {
        return std::find(cvs.begin(), cvs.end(), row.cv) != cvs.end();
    });
    return rows;
}

::testing::AssertionResult sameRows(const std::vector<layouts::CvRow>& actual,
                                    const std::vector<layouts::CvRow>& expected)
{
    // Compares the common prefix first, so a map that is one row short reports the row where it
    // diverges rather than only the count.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (!(actual[i] == expected[i]))
            return ::testing::AssertionFailure() << "row " << i << ": CV" << actual[i].cv << " from byte "
                                                 << actual[i].position << " where CV" << expected[i].cv
                                                 << " from byte " << expected[i].position << " was expected";
    // Reached only when every shared row matched, so a difference in length is the only fault
    // left.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " rows where " << expected.size() << " were expected";
    return ::testing::AssertionSuccess();
}

TEST(CvMaps, BaseMapEveryRowInListOrder)
{
    // The base map must equal the simulator's base rows in list order, not only as a set of rows.
    EXPECT_TRUE(sameRows(asLayoutRows(cv_karte_basis()), layouts::baseRows()));
    EXPECT_EQ(cv_karte_basis().size(), 127u);
    // basisRows(1, 69) must be exactly the first 63 base rows: 63 rows for 69 CVs, so some CVs in
    // that range have no row.
    EXPECT_TRUE(
        sameRows(asLayoutRows(basisRows(1, 69)),
                 std::vector<layouts::CvRow>(layouts::baseRows().begin(), layouts::baseRows().begin() + 63)));
    EXPECT_EQ(kCv99Position, 157);
}

TEST(CvMaps, ExtensionEveryRowOfTheOneKilobyteImage)
{
    std::vector<CvMapRow> extension;
    // Builds the extension map one CV at a time from erweiterungPosition; CV138 to CV200 is 63
    // rows, and the count is checked against the simulator's list below.
    for (int cv = 138; cv <= 200; ++cv)
        extension.push_back({cv, erweiterungPosition(cv)});
    EXPECT_TRUE(sameRows(asLayoutRows(extension), layouts::extensionRows()));
    EXPECT_EQ(layouts::extensionRows().size(), 63u);
}

TEST(CvMaps, XtMapEveryRowAndItsConditionalRows)
{
    // All three flags give the full list; the cases below show that the first flag brings in CV23,
    // the second CV24 and the third CV28, and that cv_karte_xt equals the map with all three off.
    EXPECT_TRUE(sameRows(asLayoutRows(xtRows(true, true, true)), layouts::xtRows()));
    EXPECT_TRUE(sameRows(asLayoutRows(xtRows(true, false, false)), without(layouts::xtRows(), {24, 28})));
    EXPECT_TRUE(sameRows(asLayoutRows(xtRows(true, true, false)), without(layouts::xtRows(), {28})));
    EXPECT_TRUE(
        sameRows(asLayoutRows(xtRows(false, false, false)), without(layouts::xtRows(), {23, 24, 28})));
    EXPECT_TRUE(sameRows(asLayoutRows(cv_karte_xt()), without(layouts::xtRows(), {23, 24, 28})));
    EXPECT_EQ(layouts::xtRows().size(), 150u);
}

// The whole map of each family, and the image sizes.
TEST(CvMaps, FamilyMapsAndSizes)
{
    // Each entry pairs a decoder_typ with the simulator's layout code; the typ values are not
    // contiguous, and 57 goes with A7.
    const struct
    {
        int typ;
        const char* code;
    } families[] = {{0, "04"},  {1, "15"}, {2, "16"}, {4, "24"},  {5, "25"}, {6, "26"},
                    {57, "A7"}, {7, "27"}, {8, "28"}, {80, "80"}, {81, "81"}};
    for (const auto& f : families) {
        const layouts::Layout layout = layouts::layoutOf(f.code);
        EXPECT_EQ(imageSizeFor(f.typ), layouts::imageLength(layout)) << "family " << f.code;
        const std::vector<CvMapRow> rows = imageMapFor(f.typ);
        // Every CV from 1 to 256 is checked, so a CV that a family lacks must be absent in both
        // maps as well.
        for (int cv = 1; cv <= 256; ++cv)
            EXPECT_EQ(positionIn(rows, cv), layouts::positionOf(layout, cv))
                << "family " << f.code << " CV" << cv;
    }
    // An unknown decoder_typ such as 42 gives size 0 and an empty map.
    EXPECT_EQ(imageSizeFor(42), 0);
    EXPECT_TRUE(imageMapFor(42).empty());
}

TEST(ImageBuilderTest, PlacesCvsAndIdentification)
{
    ImageBuilder image(7);
    image.cv(29, 6).cv(150, 9).kennung("MV07", "abc", "X", "J").word(353, 1000).sublevel(3);
    EXPECT_EQ(image.size(), 1024);
    // In this family's layout, CV29 lands at byte 189 and CV150 at byte 781; the first
    // identification field starts at byte 480 and is padded with spaces to 8 characters.
    EXPECT_EQ(image.at(189), 6);
    EXPECT_EQ(image.at(781), 9);
    EXPECT_EQ(image.data().mid(480, 8), QByteArray("MV07    "));
    // word stores the high byte first: 1000 = 3 * 256 + 232, so byte 353 is 3 and byte 354 is 232;
    // byte 72 holds the sublevel 3.
    EXPECT_EQ(image.at(353), 3);
    EXPECT_EQ(image.at(354), 232);
    EXPECT_EQ(image.at(72), 3);
    // The reply is the 1024 image bytes plus one checksum byte, the sum of bytes 1 to 1024 modulo
    // 256.
    const QByteArray reply = image.reply();
    ASSERT_EQ(reply.size(), 1025);
    int sum = 0;
    for (int p = 1; p <= 1024; ++p)
        sum += image.at(p);
    EXPECT_EQ(quint8(reply.back()), sum % 256);
    // CV4 has no place in this family's map, so placing it throws.
    EXPECT_THROW(image.cv(4, 1), std::invalid_argument);
}

} // namespace
