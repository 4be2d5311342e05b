#include "texts/text_translation.h"

#include <gtest/gtest.h>

namespace {

// Message tables hold each text behind the four characters of its file's line prefix.
TextTranslation::MessageTable table(std::initializer_list<std::pair<int, const char*>> texts)
{
    TextTranslation::MessageTable messages;
    for (const auto& [n, text] : texts)
        messages[n] = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + QString::fromUtf8(text);
    return messages;
}

// A text is replaced where it stands as a whole, the longest first, and what was put in is not
// replaced again; values, signs, marks and words that merely begin like a text stay.
TEST(TextTranslation, ReplacesWholeTextsOfTheOldLanguage)
{
    const TextTranslation translation(table({{1, "Fahrstufe"},
                                             {2, "Fahrstufen-Tabelle des Decoders"},
                                             {3, "Tabelle"},
                                             {4, "Wert"},
                                             {5, "an"},
                                             {6, "Kennung"},
                                             {7, "Kennung"}}),
                                      table({{1, "SpeedStep"},
                                             {2, "Speed step table of the decoder"},
                                             {3, "Wert"},
                                             {4, "Value"},
                                             {5, "on"},
                                             {6, "Identification"},
                                             {7, "Code"}}));
    const struct
    {
        const char* line;
        const char* translated;
    } cases[] = {
        {"Fahrstufe  1 = 3", "SpeedStep  1 = 3"},
        {"Fahrstufen-Tabelle des Decoders:", "Speed step table of the decoder:"},
        {"Fahrstufenzahl = 28", "Fahrstufenzahl = 28"},
        {"Tabelle: Wert", "Wert: Value"},
        {"Kennung:", "Identification:"},
        {"CV48 = 20         [7]", "CV48 = 20         [7]"},
        {"Fahrstufe 28 = 163      [an]", "SpeedStep 28 = 163      [an]"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translation.translated(QString::fromUtf8(c.line)), QString::fromUtf8(c.translated))
            << c.line;
}

} // namespace
