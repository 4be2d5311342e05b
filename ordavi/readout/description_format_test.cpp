#include "readout/description_format.h"

#include <gtest/gtest.h>

namespace {

TEST(DescriptionFormat, SplitsListLinesAtSemicolons)
{
    const struct
    {
        const char* line;
        QStringList fields;
    } cases[] = {
        // Only the first "$" of a field that a ";" ends becomes a line break.
        {"1;a$b$c;x$y", {"1", "a\r\nb$c", "x$y"}},
        // A final ";" gives an empty last field; a line without ";" is one field.
        {"5;6;", {"5", "6", ""}},
        {"plain", {"plain"}},
        {"", {""}},
        {";;", {"", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitListLine(QString::fromLatin1(c.line)), c.fields) << c.line;
}

TEST(DescriptionFormat, TakesABlockOrNamesTheBadLine)
{
    const QStringList lines{"x", "001;2.7", "a", "b", "002;0", "003;"};
    int pos = 1;
    FileProblem problem;
    // The count's fraction is dropped.
    EXPECT_EQ(takeExplanationBlock(lines, pos, "f", &problem), QStringList({"001;2.7", "a", "b"}));
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(takeExplanationBlock(lines, pos, "f", &problem), QStringList({"002;0"}));
    EXPECT_FALSE(takeExplanationBlock(lines, pos, "f", &problem));
    EXPECT_EQ(problem.path, "f");
    EXPECT_EQ(problem.line, 6);

    const struct
    {
        QStringList lines;
        int line;
    } malformed[] = {
        {{"1;2", "a", "b"}, 1},            // a one-digit CV number leaves no count from the fifth character
        {{"001;71"}, 1},                   // more lines than a row holds
        {{"001;1", "a", "002;3", "b"}, 3}, // the file ends inside the block
        {{"001;-1"}, 1},
    };
    for (const auto& m : malformed) {
        int at = 0;
        while (at < m.lines.size() && takeExplanationBlock(m.lines, at, "g", &problem)) {
        }
        EXPECT_EQ(problem.line, m.line) << m.lines.join('|').toStdString();
        EXPECT_FALSE(problem.reason.isEmpty());
    }
}

} // namespace
