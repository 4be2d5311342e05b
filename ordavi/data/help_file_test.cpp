/*
 * Checks the shipped help texts, read with the program's own text-file reader. The first test
 * gives each line starting with "CV" (in any case) to the search as its only line, with the text
 * from its eighth character on as the query. It expects two result lines: the first chooses a CV
 * above the previous heading's, and the second chooses none. Every other line must choose no CV.
 * The last test compares each translated section of three help files with the German menu
 * captions.
 */
#include "app/texts_by_number.h"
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
        // Searched in this single line, the heading's own text must give exactly two result lines.
        const QStringList listed = searchHelpLines({line}, line.mid(7));
        ASSERT_EQ(listed.size(), 2) << line.toStdString();
        const auto cv = resultLineCv(listed[0]);
        ASSERT_TRUE(cv) << line.toStdString();
        // Rising strictly also means no two headings choose the same CV.
        EXPECT_GT(*cv, previous) << line.toStdString();
        EXPECT_FALSE(resultLineCv(listed[1])) << "the whole heading chooses a CV: " << line.toStdString();
        previous = *cv;
    }
    // The count keeps the test from passing on a file with few or no headings.
    EXPECT_GT(headings, 150);
}

TEST(ShippedHelpText, TheClassHelpIsThere)
{
    const auto lines = readTextLines(programFile(QStringLiteral("Hilfe_Gattung01.txt")));
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->first().startsWith(QLatin1String("Deutsch")));
}

namespace {

QStringList menuCaptions(const QString& prefix)
{
    QStringList captions;
    // A missing menu file gives an empty caption list through value_or rather than failing here.
    for (const QString& entry :
         readTextLines(programFile(prefix + QStringLiteral("_mnu.txt"))).value_or(QStringList()))
        captions << captionOfEntry(entry).remove(QLatin1Char('&')).trimmed();
    return captions;
}

} // namespace

// The receiver help texts name the menus a user clicks: each language's section names them as the
// menus of that language read, never by their German captions.
TEST(ShippedHelpText, TheReceiverHelpNamesMenusInTheLanguageOfItsSection)
{
    const struct
    {
        const char* heading;
        const char* prefix;
    } languages[] = {{"[Nederlands]", "Dutch"},
                     {"[English]", "English"},
                     {"[Español]", "Spanisch"},
                     {"[Français]", "Franz"}};
    const QStringList german = menuCaptions(QStringLiteral("Deutsch"));
    ASSERT_GT(german.size(), 100);
    for (const char* file : {"Generell_Hilfe.hlp", "Movrix-XT_Hilfe.hlp", "Servo_Hilfe.hlp"}) {
        const auto lines = readTextLines(programFile(QLatin1String(file)));
        ASSERT_TRUE(lines) << file;
        for (const auto& language : languages) {
            const qsizetype start = lines->indexOf(QString::fromUtf8(language.heading));
            ASSERT_GE(start, 0) << file << " " << language.heading;
            // A section runs from its heading to the next line starting with "[" or to the file's
            // end.
            qsizetype end = start + 1;
            while (end < lines->size() && !lines->at(end).startsWith(QLatin1Char('[')))
                ++end;
            const QString section = lines->mid(start, end - start).join(QLatin1Char('\n'));
            const QStringList own = menuCaptions(QLatin1String(language.prefix));
            // Captions are paired by position, entry n of the German file with entry n of the
            // language's file; value() gives an empty string when that file is shorter.
            for (qsizetype n = 0; n < german.size(); ++n) {
                // Short captions ("Servo", "CV") read alike in several languages.
                if (german[n].size() >= 6 && german[n] != own.value(n)) {
                    EXPECT_FALSE(section.contains(german[n]))
                        << file << " " << language.heading << ": " << german[n].toStdString();
                }
            }
        }
    }
}
