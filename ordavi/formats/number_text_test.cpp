/*
 * Checks the number readers against a table of texts, each with the result expected from both
 * checked readers. It also checks the caller's own range, the int clamping of leadingInt, and the
 * accepted and refused forms of a CV value. Each failing expectation prints the text it was given.
 */
#include "formats/number_text.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase
{
    const char* text;
    std::optional<int> leading; // leadingWholeNumber()
    std::optional<int> whole;   // wholeNumber()
};

// The rows show where the readers part. leadingWholeNumber stops at the first character that
// cannot continue a number, so "1e10" gives 1 and "abc" gives 0. wholeNumber needs the whole
// trimmed text to convert, exponents included, so "1e3" gives 1000 and "1e10" is refused as beyond
// 32767. "-2147483648" fits int but not the stored range.
const NumberCase kCases[] = {
    {"12", 12, 12},
    {" 12 ", 12, 12},
    {"2.7", 2, 2},
    {"-2.7", -2, -2},
    {"32767", 32767, 32767},
    {"-32768", -32768, -32768},
    {"32768", std::nullopt, std::nullopt},
    {"-32769", std::nullopt, std::nullopt},
    {"9999999999 + 1", std::nullopt, std::nullopt},
    {"-9999999999", std::nullopt, std::nullopt},
    {"-2147483648", std::nullopt, std::nullopt},
    {"1e10", 1, std::nullopt},
    {"1e3", 1, 1000},
    {"0 - 5", 0, std::nullopt},
    {"abc", 0, std::nullopt},
    {"", 0, std::nullopt},
    {"inf", 0, std::nullopt},
    {"nan", 0, std::nullopt},
    {"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
     "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
     "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
     "99999999999999999999999999999999999999999999999999999999",
     std::nullopt, std::nullopt},
};

TEST(NumberText, CheckedNumbersRefuseWhatTheProgramCannotHold)
{
    for (const NumberCase& c : kCases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(leadingWholeNumber(text), c.leading) << c.text;
        EXPECT_EQ(wholeNumber(text), c.whole) << c.text;
    }
}

TEST(NumberText, CheckedNumbersTakeTheCallersRange)
{
    EXPECT_EQ(wholeNumber(QStringLiteral("70"), 0, 70), 70);
    EXPECT_EQ(wholeNumber(QStringLiteral("71"), 0, 70), std::nullopt);
    EXPECT_EQ(wholeNumber(QStringLiteral("-1"), 0, 70), std::nullopt);
    // The reader stops at ";" with 256, one above hi, so it refuses rather than falling back to 0.
    EXPECT_EQ(leadingWholeNumber(QStringLiteral("256;x"), 0, 255), std::nullopt);
}

TEST(NumberText, TypedTextsStayWithinInt)
{
    EXPECT_EQ(leadingInt(QStringLiteral("9999999999")), 2147483647);
    // Written as -2147483647 - 1 so the expected value stays an int expression.
    EXPECT_EQ(leadingInt(QStringLiteral("-9999999999")), -2147483647 - 1);
    EXPECT_EQ(leadingInt(QStringLiteral(" 4 5x")), 45);
    // A fraction is cut, not rounded: "255.6" stays a byte.
    EXPECT_EQ(leadingInt(QStringLiteral("255.6")), 255);
    EXPECT_EQ(leadingInt(QStringLiteral("-2.7")), -2);
}

// What a CV line or the table may hold as a value: the numbers the program writes, CV99's halves
// and negatives among them; a word, an empty text or a number beyond the stored range is none.
TEST(NumberText, CvValuesAreTheNumbersTheProgramWrites)
{
    for (const char* value : {"0", "255", "012", " 7 ", "-3", "3,5", "-0.5", "12.7", "-32768", "32767"})
        EXPECT_TRUE(holdsCvValue(QString::fromLatin1(value))) << value;
    for (const char* value : {"", " ", "world", "12abc", "4 5", "+5", "3,", ",5", "1e3", "0x10", "32768",
                              "-32769", "99999999999999999999", "5\t", "5;"})
        EXPECT_FALSE(holdsCvValue(QString::fromLatin1(value))) << value;
}

} // namespace
