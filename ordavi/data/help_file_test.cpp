#include "help/cv_search.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

// The shipped help text as the search window reads it: every heading chooses its own CV, in
// rising order, and no text line chooses one.
TEST(ShippedHelpText, EveryHeadingChoosesItsCvAndNoTextLineDoes)
{
    const auto lines = readTextLines(programFile(helpFileName));
    ASSERT_TRUE(lines);
    int headings = 0;
    int previous = 0;
    for (const QString& line : *lines) {
        if (!line.startsWith(QLatin1String("CV"), Qt::CaseInsensitive)) {
            EXPECT_FALSE(resultLineCv(line)) << line.toStdString();
            continue;
        }
        ++headings;
        const QStringList listed = searchHelpLines({line}, line.mid(7));
        ASSERT_EQ(listed.size(), 2) << line.toStdString();
        const auto cv = resultLineCv(listed[0]);
        ASSERT_TRUE(cv) << line.toStdString();
        EXPECT_GT(*cv, previous) << line.toStdString();
        EXPECT_FALSE(resultLineCv(listed[1])) << "the whole heading chooses a CV: " << line.toStdString();
        previous = *cv;
    }
    EXPECT_GT(headings, 150);
}

TEST(ShippedHelpText, TheClassHelpIsThere)
{
    const auto lines = readTextLines(programFile(QStringLiteral("Hilfe_Gattung01.txt")));
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->first().startsWith(QLatin1String("Deutsch")));
}
