/*
 * Tests differenceLines on two CV tables and the fixture's width measure. They check that values
 * differ only as exact texts, the speed-step labels and their order, the separator, which CVs each
 * builder covers, and the padding at value B's column.
 */
#include "compare/compare_test_support.h"
#include "compare/difference_lines.h"

namespace {

class DifferenceLinesTest : public CompareFixture
{
  protected:
    QStringList lines(DifferenceBuilder builder) { return differenceLines(builder, ctx, a, b, width); }

    // Unset cells of the two tables compare equal, so a test sets only the CVs it wants to differ.
    CvTable a, b;
};

TEST_F(DifferenceLinesTest, ValuesDifferOnlyAsExactTexts)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* line; // "" for no line
    };
    // Only CV29 changes in each case. Leading and trailing blanks, an empty side and a change of
    // case each make a line, and the texts keep their blanks.
    const Case cases[] = {
        {"5", "05", "CV29 = 5                05"},
        {"5", "5 ", "CV29 = 5                5 "},
        {"5", " 5", "CV29 = 5                 5"},
        {"5", "", "CV29 = 5                "},
        {"", "5", "CV29 =                  5"},
        {"0", "", "CV29 = 0                "},
        {"A", "a", "CV29 = A                a"},
        {"5", "5", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        a(29, 2) = QString::fromUtf8(c.a);
        b(29, 2) = QString::fromUtf8(c.b);
        // CV29 comes after the speed steps in the table, so the separator always comes first.
        QStringList expected{QStringLiteral(" ")};
        if (*c.line)
            expected << QString::fromUtf8(c.line);
        EXPECT_EQ(lines(DifferenceBuilder::Old), expected) << c.a << " / " << c.b;
    }
}

TEST_F(DifferenceLinesTest, SpeedStepsSeparatorAndOrder)
{
    // CV2, CV4, CV10 and CV160 are in neither range of the table and give no line. The lines
    // follow the table's order, not the order set here: CV85 comes before CV84, and CV98 before
    // CV99.
    for (int cv : {2, 4, 10, 84, 85, 77, 78, 70, 99, 98, 160, 1, 3})
        b(cv, 2) = QStringLiteral("1");
    // Steps 14 and 20 have one blank before "(CV"; steps 13, 21 and 28 have two.
    const QStringList expected{
        row(QStringLiteral("T301  13  (CV85) = "), QStringLiteral("1")),
        row(QStringLiteral("T301  14 (CV84) = "), QStringLiteral("1")),
        row(QStringLiteral("T301  20 (CV78) = "), QStringLiteral("1")),
        row(QStringLiteral("T301  21  (CV77) = "), QStringLiteral("1")),
        row(QStringLiteral("T301  28  (CV70) = "), QStringLiteral("1")),
        QStringLiteral(" "),
        QStringLiteral("CV1 =                   1"),
        QStringLiteral("CV3 =                   1"),
        QStringLiteral("CV98 =                  1"),
        QStringLiteral("CV99 =                  1"),
    };
    EXPECT_EQ(lines(DifferenceBuilder::Old), expected);
    // No CV above CV139 differs, so New gives exactly the Old lines.
    EXPECT_EQ(lines(DifferenceBuilder::New), expected);
}

TEST_F(DifferenceLinesTest, SeparatorEvenWithoutDifferences)
{
    b(70, 2) = QStringLiteral("1");
    EXPECT_EQ(
        lines(DifferenceBuilder::Old),
        (QStringList{row(QStringLiteral("T301  28  (CV70) = "), QStringLiteral("1")), QStringLiteral(" ")}));
    // Clearing the cell makes it equal to the other table's unset cell again.
    b(70, 2).clear();
    EXPECT_EQ(lines(DifferenceBuilder::New), QStringList{QStringLiteral(" ")});
    // The receiver's table has no cv-0 entry, so with no difference its result is empty.
    EXPECT_EQ(lines(DifferenceBuilder::Receiver), QStringList());
    EXPECT_EQ(lines(DifferenceBuilder::None), QStringList());
}

TEST_F(DifferenceLinesTest, CvsAboveCv139OnlyForFamilies7And8AndTheReceiver)
{
    // CV139 is the last Old CV, CV140 and CV159 are New only, CV176 ends the receiver's list, and
    // CV177 is in no table.
    for (int cv : {139, 140, 159, 176, 177})
        b(cv, 2) = QStringLiteral("1");
    EXPECT_EQ(lines(DifferenceBuilder::Old),
              (QStringList{QStringLiteral(" "), QStringLiteral("CV139 =                 1")}));
    EXPECT_EQ(lines(DifferenceBuilder::New),
              (QStringList{QStringLiteral(" "), QStringLiteral("CV139 =                 1"),
                           QStringLiteral("CV140 =                 1"),
                           QStringLiteral("CV159 =                 1")}));
    EXPECT_EQ(lines(DifferenceBuilder::Receiver), (QStringList{QStringLiteral("CV140 =                 1"),
                                                               QStringLiteral("CV159 =                 1"),
                                                               QStringLiteral("CV176 =                 1")}));
}

TEST_F(DifferenceLinesTest, EveryCvDifferent)
{
    for (int cv = 0; cv <= 256; ++cv)
        b(cv, 2) = QStringLiteral("x");
    // With every CV different, each item gives a line: Old has 28 steps, the separator and 103 CVs
    // up to position 130, 132 in all; New adds 20 more positions to make 152.
    EXPECT_EQ(lines(DifferenceBuilder::Old).size(), 132);
    EXPECT_EQ(lines(DifferenceBuilder::New).size(), 152);
    const QStringList receiver = lines(DifferenceBuilder::Receiver);
    ASSERT_EQ(receiver.size(), 146);
    QStringList listed;
    for (const QString& line : receiver)
        listed << line.section(QLatin1Char(' '), 0, 0);
    // The receiver's CVs; those it skips (2 to 10, 16, 19 to 21, 23 to 28, 92 to 95, 109, 110,
    // 119, 136 to 139) never show.
    QStringList expected;
    for (int cv : {1, 11, 12, 13, 14, 15, 17, 18, 22})
        expected << QStringLiteral("CV%1").arg(cv);
    for (const auto& [from, to] : {std::pair{29, 91}, {96, 108}, {111, 118}, {120, 135}, {140, 176}})
        for (int cv = from; cv <= to; ++cv)
            expected << QStringLiteral("CV%1").arg(cv);
    EXPECT_EQ(listed, expected);
}

TEST_F(DifferenceLinesTest, ALineAtTheColumnGetsNoBlank)
{
    a(100, 2) = QStringLiteral("1234567890123456"); // "CV100 = " and 16 characters: 2400 twips
    b(100, 2) = QStringLiteral("7");
    a(101, 2) = QStringLiteral("123456789012345"); // 2300 twips: one blank
    b(101, 2) = QStringLiteral("7");
    // A left part already at the column is followed directly by value B; one short of it, such as
    // CV101's, gets blanks up to it.
    EXPECT_EQ(lines(DifferenceBuilder::Old),
              (QStringList{QStringLiteral(" "), QStringLiteral("CV100 = 12345678901234567"),
                           QStringLiteral("CV101 = 123456789012345 7")}));
}

} // namespace
