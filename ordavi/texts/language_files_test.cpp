/*
 * Tests how language files load. The cases cover how lines map onto table entries, what an earlier
 * language leaves behind, how overlong files are cut, and how a missing file ends the program. A
 * last case checks that every shipped language holds the texts and tab layout the readers rely on.
 * Each test gets a TextsFixture with a context, settings, a UI stub and a folder to write files
 * into.
 */
#include "app/texts_by_number.h"
#include "platform/program_folder.h"
#include "texts/language_files.h"
#include "texts/menu_tree.h"
#include "texts/texts_test_support.h"

#include <vector>

TEST(LanguageFiles, LineKFillsEntryKAndLeavesTheRestAsItWas)
{
    TextsFixture f;
    for (int n = 1; n <= 4; ++n) {
        // Entries 1 to 4 are seeded so the test can tell replaced entries from kept ones.
        f.ctx.texts.texte_var[n] = QStringLiteral("old");
        f.ctx.texts.texte_cap[n] = QStringLiteral("old");
    }
    // CR LF, a bare CR and a last line without a line end; CP1252 bytes for the umlaut and euro.
    f.writeFile(QStringLiteral("Test_var.txt"), "0001Gr\xfc\xdf\x65\r\n0002\t5 \x80\r0003last");
    // An empty menu file counts as read and changes nothing.
    f.writeFile(QStringLiteral("Test_mnu.txt"), "");
    f.writeFile(QStringLiteral("Test_cap.txt"), "0001Eins\t\r\n0002\r\n");

    loadLanguageFiles(f.ctx, QStringLiteral("Test"), f.dir.path());

    // Entry 0 stays empty because fillEntries starts at 1.
    EXPECT_EQ(f.ctx.texts.texte_var[0], QString());
    // messageText skips the four-digit number, so the line "0001Grüße" reads as "Grüße".
    EXPECT_EQ(messageText(f.ctx, 1), QStringLiteral("Grüße"));
    EXPECT_EQ(messageText(f.ctx, 2), QStringLiteral("\t5 €"));
    EXPECT_EQ(messageText(f.ctx, 3), QStringLiteral("last"));
    EXPECT_EQ(f.ctx.texts.texte_var[4], QStringLiteral("old"));
    // The caption ends at its tab, so "0001Eins\t" reads as "Eins", while the raw entry keeps its
    // number.
    EXPECT_EQ(captionText(f.ctx, 1), QStringLiteral("Eins"));
    EXPECT_EQ(f.ctx.texts.texte_cap[2], QStringLiteral("0002"));
    EXPECT_EQ(f.ctx.texts.texte_cap[3], QStringLiteral("old")) << "a final line break makes no entry";
    EXPECT_EQ(f.ctx.texts.texte_mnu[1], QString()) << "an empty file replaces nothing";
}

TEST(LanguageFiles, AShorterLanguageLeavesTheEntriesOfTheOneBefore)
{
    TextsFixture f;
    // Builds a file of lines such as "0001A\t", numbered with four digits up to the given count.
    const auto capFile = [](int lines, char tag) {
        QByteArray bytes;
        for (int n = 1; n <= lines; ++n)
            bytes += QByteArray::number(n).rightJustified(4, '0') + tag + "\t\r\n";
        return bytes;
    };
    for (const char* prefix : {"First", "Second"}) {
        f.writeFile(QString::fromLatin1(prefix) + QStringLiteral("_var.txt"), "");
        f.writeFile(QString::fromLatin1(prefix) + QStringLiteral("_mnu.txt"), "");
    }
    f.writeFile(QStringLiteral("First_cap.txt"), capFile(980, 'A'));
    f.writeFile(QStringLiteral("Second_cap.txt"), capFile(950, 'B'));

    // The second file has 950 lines, so entries 951 to 980 keep the first language's "A".
    loadLanguageFiles(f.ctx, QStringLiteral("First"), f.dir.path());
    loadLanguageFiles(f.ctx, QStringLiteral("Second"), f.dir.path());

    EXPECT_EQ(captionText(f.ctx, 950), QStringLiteral("B"));
    EXPECT_EQ(captionText(f.ctx, 951), QStringLiteral("A"));
    EXPECT_EQ(captionText(f.ctx, 980), QStringLiteral("A"));
    // Entry 981 was in neither file and stays empty.
    EXPECT_EQ(captionText(f.ctx, 981), QString());
}

TEST(LanguageFiles, LinesBeyondATableAreDroppedAndTheLoadGoesOn)
{
    TextsFixture f;
    QByteArray var, mnu;
    // Four filler characters take the place of the number; there are 1002 message lines and 501
    // menu lines, each more than its table holds.
    for (int n = 1; n <= 1002; ++n)
        var += "xxxxV" + QByteArray::number(n) + "\r\n";
    for (int n = 1; n <= 501; ++n)
        mnu += "xxxxM" + QByteArray::number(n) + "\t\r\n";
    f.writeFile(QStringLiteral("Long_var.txt"), var);
    f.writeFile(QStringLiteral("Long_mnu.txt"), mnu);
    f.writeFile(QStringLiteral("Long_cap.txt"), "xxxxCap\t\r\n");

    loadLanguageFiles(f.ctx, QStringLiteral("Long"), f.dir.path());

    EXPECT_EQ(messageText(f.ctx, 1000), QStringLiteral("V1000"));
    EXPECT_EQ(menuText(f.ctx, 500), QStringLiteral("M500"));
    EXPECT_EQ(captionText(f.ctx, 1), QStringLiteral("Cap"));
}

TEST(LanguageFiles, AMissingFileEndsTheProgramWithItsNameAndLeavesGermanStored)
{
    TextsFixture f;
    // Dutch is stored as language 2 so the test can see it turned back to 1.
    f.settings.setValue(QStringLiteral("Language"), QStringLiteral("2"));
    f.writeFile(QStringLiteral("Dutch_var.txt"), "0001Bestand\r\n");
    f.writeFile(QStringLiteral("Dutch_cap.txt"), "0001Knop\t\r\n");
    const QString expected =
        QStringLiteral("File [Dutch_mnu.txt] not available !\r\nSet language to German.\r\n"
                       "\r\nProgram will be closed");
    // The UI stub expects exactly this message and answers it with Ok.
    f.ui.answerMessage(Answer::Ok, expected);

    EXPECT_THROW(loadLanguageFiles(f.ctx, QStringLiteral("Dutch"), f.dir.path()), ProgramEnded);

    EXPECT_EQ(f.ui.messages, QStringList{expected});
    EXPECT_EQ(f.ctx.texts.meldung, expected);
    EXPECT_EQ(messageText(f.ctx, 1), QStringLiteral("Bestand")) << "the message file was read first";
    EXPECT_EQ(f.ctx.texts.texte_cap[1], QString()) << "nothing after the missing file is read";
    // The setting is rewritten to 1 before the program ends.
    EXPECT_EQ(f.settings.value(QStringLiteral("Language")), QStringLiteral("1"));
}

// Every shipped language file loads, and holds what the readers rely on.
TEST(ShippedLanguageFiles, LoadAndKeepTheRulesTheReadersRelyOn)
{
    for (int language = 1; language <= 5; ++language) {
        SCOPED_TRACE(languageFilePrefix(language).toStdString());
        TextsFixture f;
        loadLanguageFiles(f.ctx, languageFilePrefix(language), programFolder());

        // Message 301 must be exactly nine characters with no blank.
        const QString step = messageText(f.ctx, 301);
        EXPECT_EQ(step.size(), 9);
        EXPECT_FALSE(step.contains(QLatin1Char(' ')));
        EXPECT_GT(messageText(f.ctx, 298).size(), 4);
        EXPECT_GT(messageText(f.ctx, 299).size(), 4);
        EXPECT_NE(messageText(f.ctx, 298), messageText(f.ctx, 299));
        // Captions 873, 886 and 887 must all differ from one another.
        EXPECT_NE(captionText(f.ctx, 873), captionText(f.ctx, 886));
        EXPECT_NE(captionText(f.ctx, 873), captionText(f.ctx, 887));
        EXPECT_NE(captionText(f.ctx, 886), captionText(f.ctx, 887));

        // Every non-empty caption and menu entry must have a tab at index 4 or later, after its
        // four-digit number.
        for (int n = 1; n <= 1000; ++n) {
            const QString& entry = f.ctx.texts.texte_cap[n];
            EXPECT_TRUE(entry.isEmpty() || entry.indexOf(QLatin1Char('\t'), 4) >= 0) << "caption " << n;
        }
        for (int n = 1; n <= 500; ++n) {
            const QString& entry = f.ctx.texts.texte_mnu[n];
            EXPECT_TRUE(entry.isEmpty() || entry.indexOf(QLatin1Char('\t'), 4) >= 0) << "menu " << n;
        }
        // The main window reads these in every language: its captions at start-up, the button
        // captions of the write modes and of a running write, the title and menu captions after a
        // read (vehicle decoder and XT module), the single-write button and the colour legend.
        std::vector<int> captions;
        for (int n = 872; n <= 884; ++n)
            captions.push_back(n);
        for (int n : {886, 887, 888, 890, 891, 892, 896, 897, 899, 900, 901, 902, 903})
            captions.push_back(n);
        for (int n = 930; n <= 936; ++n)
            captions.push_back(n);
        for (const int n : captions)
            EXPECT_FALSE(captionText(f.ctx, n).trimmed().isEmpty()) << "caption " << n;
        for (const int n : {33, 34, 35})
            EXPECT_FALSE(menuText(f.ctx, n).trimmed().isEmpty()) << "menu text " << n;
        // Every numbered menu entry of the tree needs non-blank text; these are the entries
        // setze_menu_texte fills.
        for (const MenuEntry& entry : mainMenuTree()) {
            if (entry.text > 0) {
                EXPECT_FALSE(menuText(f.ctx, entry.text).trimmed().isEmpty()) << entry.name;
            }
        }
    }
}
