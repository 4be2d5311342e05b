/*
 * Checks the pure helpers behind the CV search windows: index lines built from an explanation
 * table, the CV read back from a line, case-blind search of help text and explanation blocks, a
 * CV's main-list line and its help section. A local helper fills rows 1 to n, and a shared help
 * text supplies headings in both cases. Each test walks a table of cases and tags any failure with
 * that case's input.
 */
#include "help/cv_search.h"
#include "tests/support/list_ends.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Explanation blocks for rows 1 to `last`: header "nnn;2" and the line "Zeile n".
std::unique_ptr<ExplanationTable> explanations(int last)
{
    auto table = std::make_unique<ExplanationTable>();
    // Each CV is zero-padded to three places, so row 7 gets "007;2" and "Zeile 7"; rows past
    // `last` are not touched.
    for (int cv = 1; cv <= last; ++cv) {
        (*table)(cv, 0) = QStringLiteral("%1;2").arg(cv, 3, 10, QLatin1Char('0'));
        (*table)(cv, 1) = QStringLiteral("Zeile %1").arg(cv);
    }
    return table;
}

TEST(IndexLines, ListedUpToTheFirstEmptyHeaderAndForTheFirstFamiliesToCv139)
{
    struct Case
    {
        int decoderTyp;
        int headers;     // rows 1 to this hold a block
        int emptyHeader; // this row's header is emptied, 0 for none
        int lines;
    };
    // Traced: types 4 and 6 stop at 139 of 150 blocks, types 8 and 7 list all 200 and 256, type 80
    // stops at 11 when row 12's header is empty, and an empty header in row 1 gives no lines even
    // for type 4.
    const Case cases[] = {
        {4, 150, 0, 139}, {6, 150, 0, 139},  {8, 200, 0, 200},
        {7, 256, 0, 256}, {80, 200, 12, 11}, {4, 200, 1, 0},
    };
    for (const Case& c : cases) {
        auto table = explanations(c.headers);
        if (c.emptyHeader)
            (*table)(c.emptyHeader, 0).clear();
        const QStringList lines = indexLines(*table, c.decoderTyp);
        EXPECT_EQ(lines.size(), c.lines) << "decoder_typ " << c.decoderTyp << ", " << c.headers << " headers";
        if (!lines.isEmpty()) {
            // Rows run from 1 without gaps, so the last line's three leading digits must equal the
            // line count.
            EXPECT_EQ(lastOf(lines).left(3).toInt(), c.lines);
        }
    }
}

TEST(IndexLines, ALineIsTheCvFieldTwoBlanksAndTheFirstExplanationLine)
{
    auto table = explanations(8);
    (*table)(5, 0) = QStringLiteral("  5;3");
    // Lines are zero-based from row 1, so entry 6 is CV 7; row 5's header keeps its blanks, so the
    // field before the semicolon is copied as it stands and the rest is dropped.
    EXPECT_EQ(indexLines(*table, 8)[6], QStringLiteral("007  Zeile 7"));
    EXPECT_EQ(indexLines(*table, 8)[4], QStringLiteral("  5  Zeile 5"));

    const struct
    {
        const char* line;
        std::optional<int> cv;
    } cases[] = {
        {"007  Zeile 7", 7}, {"  5  Zeile 5", 5},           {"029  x", 29},
        {"112  y", 112},     {"abc  broken", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indexLineCv(QString::fromLatin1(c.line)), c.cv) << c.line;
}

// A help text as the format has it: a line before the first heading, headings with the number
// right-aligned in three places in either case, text lines below them.
const QStringList helpText{
    QStringLiteral("Allgemeines: jede Lampe wird einzeln geschaltet."),
    QStringLiteral("CV   1 Kurze Adresse"),
    QStringLiteral("de: Lampe vorne leuchtet."),
    QStringLiteral("en: Address of the vehicle"),
    QStringLiteral("cv 29 Konfiguration mit Lampe"),
    QStringLiteral("de: Lampe eins"),
    QStringLiteral("de: Lampe zwei"),
    QStringLiteral("de: LAMPE drei"),
    QStringLiteral("CV 112 Zubehör"),
    QStringLiteral("de: nichts davon"),
};

TEST(HelpSearch, MatchesUnderTheirHeadingWhateverTheCase)
{
    const struct
    {
        const char* text;
        QStringList found;
    } cases[] = {
        // A capital initial in the file, lower case searched; lines before any heading stand alone.
        {"lampe",
         {helpText[0], "CV   1", helpText[2], "cv 29 ", helpText[4], helpText[5], helpText[6], helpText[7]}},
        // A heading that holds the word is listed twice: as its heading and whole.
        {"Konfiguration", {"cv 29 ", helpText[4]}},
        // Three matches under one heading: the heading once.
        {"de: L", {"CV   1", helpText[2], "cv 29 ", helpText[5], helpText[6], helpText[7]}},
        {"Zubehör", {"CV 112", helpText[8]}},
        {"nirgends", {}},
    };
    // A match under a heading is led, once per heading, by the heading's first six characters,
    // e.g. "cv 29 "; fromUtf8 keeps the umlaut in "Zubehör".
    for (const auto& c : cases)
        EXPECT_EQ(searchHelpLines(helpText, QString::fromUtf8(c.text)), c.found) << c.text;
}

TEST(HelpSearch, ExplanationMatchesAreLedByTheSeparatorAndTheirCv)
{
    auto table = explanations(20);
    (*table)(12, 1) = QStringLiteral("Blinker links");
    (*table)(12, 2) = QStringLiteral("Der blinker rechts");
    (*table)(12, 3) = QStringLiteral("Nicht gefunden");
    (*table)(14, 1) = QStringLiteral("Warnblinker");
    (*table)(16, 1) = QStringLiteral("Blinker hinter dem Ende");
    (*table)(15, 0).clear(); // the rows end here
    // Each matching row is led by a blank line and its CV padded to three places; row 12's third
    // line lacks the word, and row 16 lies past row 15's empty header, so it is never searched.
    EXPECT_EQ(
        searchExplanations(*table, QStringLiteral("BLINKER")),
        (QStringList{" ", "CV 012", "Blinker links", "Der blinker rechts", " ", "CV 014", "Warnblinker"}));
    EXPECT_TRUE(searchExplanations(*table, QStringLiteral("Lampe")).isEmpty());
}

TEST(HelpSearch, AResultLineChoosesTheCvItsLastThreeCharactersName)
{
    const struct
    {
        const char* line;
        std::optional<int> cv;
    } cases[] = {
        {"CV   5", 5},
        {"cv 29 ", 29},
        {"CV 112", 112},
        {"CV 012", 12},
        {"CV 255", 255},
        {"bis 256", std::nullopt},
        {"Wert 0", std::nullopt},
        {" ", std::nullopt},
        {"12", std::nullopt},
        {"de: endet auf Text", std::nullopt},
        {"de: bis 12", 12},
        {"CV -12", std::nullopt},
    };
    // The last three characters decide: "cv 29 " gives 29, "de: bis 12" gives 12 though it is no
    // heading, and "CV 255" gives 255 but "bis 256" none; a sign, a letter among the three or
    // fewer than three characters give none.
    for (const auto& c : cases)
        EXPECT_EQ(resultLineCv(QString::fromLatin1(c.line)), c.cv) << c.line;
}

TEST(HelpSearch, TheMainListLineOfACvIsFoundByTheNumberBeforeItsEqualsSign)
{
    const QStringList mainList{"Decoder MV08", "CV2  = 3",          "CV29 = 6",
                               "CV112= 4",     "Fahrstufe 1  = 20", "CVxx = 1"};
    const struct
    {
        int cv;
        int index;
    } cases[] = {{2, 1}, {29, 2}, {112, 3}, {1, 5}, {7, 5}};
    // CV1 and CV7 have no "CVn =" line, and both expect index 5, the last line; "Fahrstufe 1" is
    // not taken for CV1, and an empty list gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(mainListIndexOf(mainList, c.cv), c.index) << "CV" << c.cv;
    EXPECT_EQ(mainListIndexOf({}, 29), -1);
}

TEST(HelpSection, FromTheHeadingToTheNextLineBeginningWithCv)
{
    // The section is row 4's heading and its three lines, ending before "CV 112"; CV112's section
    // runs to the end of the text, and CV5 has no heading, so it gives nothing.
    EXPECT_EQ(helpSection(helpText, 29), helpText.mid(4, 4));
    EXPECT_EQ(helpSection(helpText, 112), helpText.mid(8, 2));
    EXPECT_TRUE(helpSection(helpText, 5).isEmpty());
}

} // namespace
