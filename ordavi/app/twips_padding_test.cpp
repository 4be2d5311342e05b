/*
 * Checks padToColumn with a font of 100 twips per character: the blank count for several left
 * texts, a chosen column, and a measure that ignores blanks.
 */
#include "app/twips_padding.h"

#include <gtest/gtest.h>

namespace {

// A font in which every character is 100 twips wide.
int hundredEach(const QString& text)
{
    return int(text.size()) * 100;
}

TEST(TwipsPadding, BlanksUntilTheColumnIsReachedThenTheRightPart)
{
    struct Case
    {
        const char* left;
        const char* expected;
    };
    // The default 2400 twips is 24 characters here: "CV1 = 3" measures 700, so 17 blanks bring it
    // to exactly 2400. fromUtf8 keeps ä as one character, so "Empfänger" counts nine.
    const Case cases[] = {
        {"CV1 = 3", "CV1 = 3                 |"},                          // 7 characters, 17 blanks
        {"Empfänger", "Empfänger               |"},                        // 9 characters, 15 blanks
        {"", "                        |"},                                 // 24 blanks
        {"Exactly twenty-four char", "Exactly twenty-four char|"},         // 2400 already: no blank
        {"Longer than the column of it", "Longer than the column of it|"}, // wider: no blank
    };
    for (const Case& c : cases)
        EXPECT_EQ(padToColumn(QString::fromUtf8(c.left), QStringLiteral("|"), hundredEach),
                  QString::fromUtf8(c.expected))
            << c.left;
}

TEST(TwipsPadding, TheColumnCanBeChosen)
{
    // At 450 twips, "ab" measures 200; a third blank brings 500, the first width not below 450.
    EXPECT_EQ(padToColumn(QStringLiteral("ab"), QStringLiteral("c"), hundredEach, 450),
              QStringLiteral("ab   c"));
}

TEST(TwipsPadding, AMeasureThatDoesNotGrowWithBlanksEndsThePadding)
{
    // Trimming leaves blanks unmeasured, so the first blank adds no width and padding ends at
    // once.
    const auto blanksAreFree = [](const QString& text) { return int(text.trimmed().size()) * 100; };
    EXPECT_EQ(padToColumn(QStringLiteral("ab"), QStringLiteral("c"), blanksAreFree), QStringLiteral("abc"));
}

} // namespace
