#include "image/cv_maps.h"
#include "tests/support/image_builder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

int positionIn(const std::vector<CvMapRow>& rows, int cv)
{
    for (const CvMapRow& row : rows)
        if (row.cv == cv)
            return row.position;
    return 0;
}

TEST(CvMaps, BaseMapRowsAtTheirBytes)
{
    const auto& rows = cv_karte_basis();
    // CV1, 2, 3, 5, 11..69, 70..97, 98, 100..116, 120..137
    EXPECT_EQ(rows.size(), 4u + 59u + 28u + 1u + 17u + 18u);
    const std::vector<CvMapRow> samples{{1, 71},    {2, 55},    {3, 339},  {5, 1},    {11, 346}, {12, 347},
                                        {13, 349},  {14, 350},  {19, 342}, {20, 64},  {23, 60},  {24, 176},
                                        {27, 178},  {30, 193},  {58, 221}, {59, 178}, {60, 223}, {61, 224},
                                        {62, 186},  {69, 179},  {70, 1},   {97, 55},  {98, 158}, {100, 160},
                                        {116, 176}, {120, 321}, {137, 338}};
    for (const CvMapRow& expected : samples)
        EXPECT_EQ(positionIn(rows, expected.cv), expected.position) << "CV" << expected.cv;
    for (int cv : {4, 6, 7, 8, 9, 10, 99, 117, 118, 119})
        EXPECT_EQ(positionIn(rows, cv), 0) << "CV" << cv;
    std::set<int> positions;
    for (const CvMapRow& row : rows)
        positions.insert(row.position);
    for (int unread : {61, 222, 348, 157})
        EXPECT_FALSE(positions.count(unread)) << "byte " << unread;
    EXPECT_EQ(rows.front().cv, 1);
    EXPECT_EQ(rows[3].cv, 5);
    EXPECT_EQ(rows[4].cv, 11);
}

TEST(CvMaps, XtMapAndItsConditionalRows)
{
    EXPECT_EQ(cv_karte_xt().size(), 147u);
    const std::vector<CvMapRow> samples{{1, 471},  {15, 367}, {18, 343}, {22, 462}, {30, 353}, {31, 355},
                                        {42, 366}, {43, 369}, {58, 384}, {59, 222}, {60, 385}, {91, 416},
                                        {92, 420}, {96, 368}, {99, 419}, {100, 1},  {108, 9},  {111, 18},
                                        {118, 25}, {120, 33}, {135, 48}, {140, 49}, {176, 85}};
    for (const CvMapRow& expected : samples)
        EXPECT_EQ(positionIn(cv_karte_xt(), expected.cv), expected.position) << "CV" << expected.cv;
    for (int cv : {23, 24, 28, 109, 110, 119, 136, 139, 177})
        EXPECT_EQ(positionIn(cv_karte_xt(), cv), 0) << "CV" << cv;

    const auto all = xtRows(true, true, true);
    ASSERT_EQ(all.size(), 150u);
    auto at22 = std::find(all.begin(), all.end(), CvMapRow{22, 462});
    ASSERT_NE(at22, all.end());
    EXPECT_EQ(*(at22 + 1), kXtCv23);
    EXPECT_EQ(*(at22 + 2), kXtCv24);
    EXPECT_EQ(*(at22 + 3), kXtCv28);
    EXPECT_EQ((at22 + 4)->cv, 29);
    EXPECT_EQ(xtRows(false, false, false), cv_karte_xt());
}

TEST(CvMaps, FamilyMapsForWritesAndSizes)
{
    struct Case
    {
        int typ, cv, position;
    };
    const Case cases[] = {
        {0, 138, 343}, {6, 139, 344}, {57, 180, 345}, {57, 181, 346}, {7, 138, 769},
        {8, 200, 831}, {7, 161, 792}, {80, 28, 351},  {81, 28, 0},    {81, 24, 464},
        {0, 180, 0},   {5, 2, 55},    {7, 99, 0},     {99, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imagePositionOfCv(c.typ, c.cv), c.position) << "family " << c.typ << " CV" << c.cv;
    EXPECT_EQ(imageSizeFor(7), 1024);
    EXPECT_EQ(imageSizeFor(8), 1024);
    EXPECT_EQ(imageSizeFor(0), 512);
    EXPECT_EQ(imageSizeFor(57), 512);
    EXPECT_EQ(imageSizeFor(81), 512);
    EXPECT_EQ(imageSizeFor(42), 0);
}

TEST(ImageBuilderTest, PlacesCvsAndIdentification)
{
    ImageBuilder image(7);
    image.cv(29, 6).cv(150, 9).kennung("MV07", "abc", "X", "J").word(353, 1000).sublevel(3);
    EXPECT_EQ(image.size(), 1024);
    EXPECT_EQ(image.at(189), 6);
    EXPECT_EQ(image.at(781), 9);
    EXPECT_EQ(image.data().mid(480, 8), QByteArray("MV07    "));
    EXPECT_EQ(image.at(353), 3);
    EXPECT_EQ(image.at(354), 232);
    EXPECT_EQ(image.at(72), 3);
    const QByteArray reply = image.reply();
    ASSERT_EQ(reply.size(), 1025);
    int sum = 0;
    for (int p = 1; p <= 1024; ++p)
        sum += image.at(p);
    EXPECT_EQ(quint8(reply.back()), sum % 256);
    EXPECT_THROW(image.cv(4, 1), std::invalid_argument);
}

} // namespace
