/*
 * Tests the standard-list reload: reloadListFile's choice of file, and what
 * standart_liste_einlesen does to the editor's tables, the decoder state and the rebuilt main
 * list. The fixture numbers every text, puts each CV's own number in the value column, writes list
 * files into the program folder and sets the decoder state that picks the file. The tests then
 * read the chosen file name, the table cells, the speed-step values, the layout name taken from
 * the kept image and the list lines. A scripted UI answers each expected message, and allUsed
 * checks that it was shown.
 */
#include "app/context.h"
#include "app/decoder_version.h"
#include "loaders/list_reload.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "readout/readout_test_support.h"
#include "tests/support/list_ends.h"
#include "tests/support/own_program_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Reload : public testing::Test, protected OwnProgramFolder
{
  protected:
    Reload()
    {
        // Each text n becomes e.g. "001 T001" for n = 1, so the expected messages and names below
        // point at the text numbers they use.
        for (int n = 1; n <= 1000; ++n)
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
        // Every value starts as its own CV number, so a cell still reading "162" shows the reload
        // kept it rather than taking it from an image.
        for (int cv = 1; cv <= 256; ++cv)
            ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("%1").arg(cv);
    }

    void writeList(const char* name, int rows) const
    {
        // The file's first line is its name, then one line per CV, so a file holds rows + 1 lines
        // and cv_anzahl comes out as rows.
        QStringList lines{QLatin1String(name)};
        for (int cv = 1; cv <= rows; ++cv)
            lines << QStringLiteral("%1;list%1;f%1;d%1").arg(cv);
        writeTextLines(folder.filePath(QLatin1String(name)), lines);
    }

    void state(bool version299, int listVersion, int family, int language = 1)
    {
        // Any version other than 299 selects the 172 lists; 298 is used for that.
        setDecoderVersion(ctx, version299 ? 299 : 298);
        ctx.decoder.listen_version = listVersion;
        ctx.decoder.decoder_typ = family;
        ctx.texts.sprach_index = language;
    }

    RecordingControls haupt;
};

TEST_F(Reload, ChoosesTheFileByVersionFamilyAndLanguage)
{
    struct Case
    {
        bool version299;
        int listVersion, family, language;
        const char* file; // empty: standard_datei is kept
    };
    // Each row traces one branch of reloadListFile, e.g. version 298, list version 1, family 7,
    // language 2 glues the suffix "nl" to the mv07 name. Language 6 gives no file for family 8,
    // and an empty name means standard_datei is kept.
    const Case cases[] = {
        {true, 0, 8, 3, "CV_Standart180.txt"},
        {true, 1, 80, 2, "CV_Standart180_v1.txt"},
        {true, 2, 1, 1, ""},
        {false, 0, 8, 1, "CV_Standart172.txt"},
        {false, 1, 1, 1, "CV_Standart172_v1_5.txt"},
        {false, 1, 2, 4, "CV_Standart172_v1_6.txt"},
        {false, 1, 4, 1, "CV_Standart172_Mai10_4.txt"},
        {false, 1, 5, 1, "CV_Standart172_Mai10_5.txt"},
        {false, 1, 6, 1, "CV_Standart172_Mai10_6.txt"},
        {false, 1, 7, 1, "CV_Standart_mv07.txt"},
        {false, 1, 7, 2, "CV_Standart_mv07nl.txt"},
        {false, 1, 8, 5, "CV_Standart_mv08fr.txt"},
        {false, 1, 80, 3, "CV_Standart_receiver_en.txt"},
        {false, 1, 80, 1, "CV_Standart_receiver.txt"},
        {false, 1, 8, 6, ""},
        {false, 1, 0, 1, ""},
        {false, 1, 3, 1, ""},
        {false, 1, 57, 1, ""},
        {false, 1, 81, 1, ""},
        {false, 2, 8, 1, ""},
    };
    for (const Case& c : cases) {
        state(c.version299, c.listVersion, c.family, c.language);
        EXPECT_EQ(reloadListFile(ctx), QLatin1String(c.file))
            << c.version299 << " " << c.listVersion << " " << c.family << " " << c.language;
    }
}

TEST_F(Reload, KeepsTheDecoderValuesAndBuildsTheFamilyLayout)
{
    writeList("CV_Standart172_v1_5.txt", 150);
    state(false, 1, 1);
    // An empty value must come back as "0" after the reload.
    ctx.editor.cv_tabelle(12, 2).clear();
    // A typed value that waits to be written: the rebuilt list would not show it, so the reload
    // asks first and lets it go.
    ctx.editor.cv_tabelle(5, 15) = QStringLiteral("pending");
    // The answer Yes lets the pending value go. Without it the reload would return false before
    // touching the tables.
    ui.answerMessage(Answer::Yes, QStringLiteral("T880\r\n\r\nT881"));
    standart_liste_einlesen(ctx, haupt);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ctx.editor.standard_datei, folder.filePath(QStringLiteral("CV_Standart172_v1_5.txt")));
    EXPECT_EQ(ctx.editor.listen_zeilen[1], QStringLiteral("CV_Standart172_v1_5.txt"));
    EXPECT_EQ(ctx.editor.cv_anzahl, 150);
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 2), QStringLiteral("5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 3), QStringLiteral("f5"));
    EXPECT_TRUE(ctx.editor.cv_tabelle(5, 15).isEmpty());
    EXPECT_EQ(ctx.editor.cv_tabelle(12, 2), QStringLiteral("0"));
    ASSERT_EQ(haupt.list.size(), 157);
    EXPECT_EQ(haupt.list[0], QStringLiteral("T301  1 = 97"));
    EXPECT_EQ(haupt.list[32], QStringLiteral("CV12 = 0"));
    EXPECT_EQ(ctx.editor.fahrstufen_werte[1], 97);
    EXPECT_EQ(ctx.editor.fahrstufen_werte[28], 70);
    EXPECT_EQ(ctx.decoder.decoder_version, QStringLiteral("T298")); // 151 lines: no line 156
    EXPECT_FALSE(haupt.isVisible(MainControl::Programm_Kennung));
    EXPECT_EQ(haupt.cvIndex, 0);
}

TEST_F(Reload, MemoryLayoutNameFromTheKeptImageOnceTheListReachesLine156)
{
    writeList("CV_Standart172.txt", 160);
    // Bytes 1 and 2 (the top speed step and its complement) add up to 184 in the newer layout.
    for (const auto& [first, second, text] : {std::tuple{163, 21, "T299"},
                                              {100, 84, "T299"},
                                              {0, 184, "T299"},
                                              {100, 21, "T298"},
                                              {163, 9, "T298"},
                                              {220, 220, "T298"}}) {
        state(false, 0, 0);
        // The third byte shows that only the first two bytes are read; bild_familie 2 lies within
        // families 0 to 6.
        ctx.decoder.bild_kopie = QByteArray(1, char(first)) + char(second) + 'x';
        ctx.decoder.bild_familie = 2;
        standart_liste_einlesen(ctx, haupt);
        EXPECT_EQ(ctx.decoder.decoder_version, QLatin1String(text)) << first << "+" << second;
    }
    // The image of an XT module read before is not this family's.
    state(false, 0, 0);
    // Bytes 92 + 92 would give the newer layout, but family 80 is outside 0 to 6, so the name set
    // by state stays.
    ctx.decoder.bild_kopie = QByteArray(2, char(92));
    ctx.decoder.bild_familie = 80;
    standart_liste_einlesen(ctx, haupt);
    EXPECT_EQ(ctx.decoder.decoder_version, QStringLiteral("T298"));
}

// The families 0 to 6 take the speed-step values once the list reaches line 89 and the memory
// layout's name once it reaches line 156.
TEST_F(Reload, SpeedStepsFromLine89AndTheLayoutNameFromLine156)
{
    struct Case
    {
        int lines;
        int step1; // fahrstufen_werte of step 1, 0 when untouched
        const char* version;
    };
    // lines counts the name line too, so writeList gets lines - 1 rows. At 88 lines the speed
    // steps stay 0.
    const Case cases[] = {{88, 0, "T298"}, {89, 97, "T298"}, {155, 97, "T298"}, {156, 97, "T299"}};
    for (const Case& c : cases) {
        writeList("CV_Standart172.txt", c.lines - 1);
        state(false, 0, 0);
        ctx.decoder.bild_kopie = QByteArray(2, char(92)); // bytes 1 and 2 add up to 184
        ctx.decoder.bild_familie = 2;
        ctx.editor.fahrstufen_werte.fill(0);
        ASSERT_TRUE(standart_liste_einlesen(ctx, haupt));
        EXPECT_EQ(ctx.editor.fahrstufen_werte[1], c.step1) << c.lines;
        EXPECT_EQ(ctx.decoder.decoder_version, QLatin1String(c.version)) << c.lines;
    }
}

// A list may describe every row of the table, CV1 to CV256; a line more is refused.
TEST_F(Reload, AListOfEveryTableRowIsRead)
{
    state(false, 1, 1);
    // 256 rows make 257 lines, which is still accepted.
    writeList("CV_Standart172_v1_5.txt", 256);
    ASSERT_TRUE(standart_liste_einlesen(ctx, haupt));
    EXPECT_EQ(ctx.editor.cv_anzahl, 256);
    EXPECT_EQ(ctx.editor.cv_tabelle(256, 3), QStringLiteral("f256"));

    // 258 lines are one too many; the message names 258, kMaxListLines + 1, and cv_anzahl stays
    // 256 from the read before.
    writeList("CV_Standart172_v1_5.txt", 257);
    ui.answerMessage(Answer::Ok, QStringLiteral("T701 258: T703"));
    EXPECT_FALSE(standart_liste_einlesen(ctx, haupt));
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ctx.editor.cv_anzahl, 256);
}

TEST_F(Reload, OtherFamiliesGetNoLinesAndAMissingFileChangesNothing)
{
    writeList("CV_Standart172.txt", 150);
    // Family 57 has no layout, so the list stays empty while the table still takes the file's
    // descriptions.
    state(false, 0, 57);
    standart_liste_einlesen(ctx, haupt);
    EXPECT_TRUE(haupt.list.isEmpty());
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 4), QStringLiteral("d5"));

    haupt.list = QStringList{QStringLiteral("before")};
    // The v1_5 file was never written in this test, so the read fails and the earlier list, lines
    // and path must survive.
    state(false, 1, 1);
    const QString path = folder.filePath(QStringLiteral("CV_Standart172_v1_5.txt"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 ") + path + QStringLiteral(" T002\r\nT825\r\n\r\n"));
    standart_liste_einlesen(ctx, haupt);
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(haupt.list, QStringList{QStringLiteral("before")});
    EXPECT_EQ(ctx.editor.listen_zeilen[1], QStringLiteral("CV_Standart172.txt"));
    EXPECT_EQ(ctx.editor.cv_anzahl, 150);
    EXPECT_EQ(ctx.editor.standard_datei, folder.filePath(QStringLiteral("CV_Standart172.txt")));
}

// The image of a read of `family` with byte p = p mod 251.
void keepImage(Context& ctx, int family, int size)
{
    ctx.decoder.bild_familie = family;
    ctx.decoder.bild_kopie.clear();
    for (int p = 1; p <= size; ++p)
        ctx.decoder.bild_kopie.append(char(p % 251));
}

TEST_F(Reload, Mv0708LinesShowTheKeptImageAsTheReadDoes)
{
    writeList("CV_Standart_mv08.txt", 200);
    state(false, 1, 8);
    // Sublevel 3 is the generation that may choose CV2, so it shapes the MV08 lines built from the
    // image.
    ctx.decoder.decoder_sublevel = 3;
    ctx.decoder.firmware_nr = 1;
    ctx.decoder.variante = 1;
    // 1025 bytes cover the module's image, so its values replace the table's up to CV161; CV162
    // keeps its own number.
    keepImage(ctx, 8, 1025);
    standart_liste_einlesen(ctx, haupt);
    ASSERT_EQ(haupt.list.size(), 215);
    const std::pair<int, const char*> lines[] = {
        {1, "T301  1 = 55"},  {10, "T301 10 = 37"}, {29, " "},           {30, "CV1  = 71"},
        {31, "CV2  = 55"},    {33, "CV5  = 1"},     {34, "CV11 = 95"},   {35, "CV12 = 96"},
        {121, "CV98 = 158"},  {123, "CV100 = 160"}, {158, "CV138 = 16"}, {179, "CV159 = 37"},
        {180, "CV160 = 38"},  {181, "CV161 = 39"},  {182, " "},          {183, "T303"},
        {188, "T301 28 = 1"}, {215, "T301 1 = 55"},
    };
    for (const auto& [position, text] : lines)
        EXPECT_EQ(haupt.list[position - 1], QLatin1String(text)) << position;
    EXPECT_TRUE(haupt.list.contains(QStringLiteral("CV27 = 178")));
    EXPECT_TRUE(haupt.list.contains(QStringLiteral("CV59 = 178")));
    EXPECT_EQ(ctx.editor.cv_tabelle(116, 2), QStringLiteral("176"));
    EXPECT_EQ(ctx.editor.cv_tabelle(161, 2), QStringLiteral("39"));
    EXPECT_EQ(ctx.editor.cv_tabelle(162, 2), QStringLiteral("162")); // kept
    EXPECT_EQ(ctx.editor.cv_tabelle(5, 3), QStringLiteral("f5"));
    EXPECT_EQ(ctx.editor.fahrstufen_werte[1], 55);
    // The image-based build leaves listen_version at 192.
    EXPECT_EQ(ctx.decoder.listen_version, 192);
    EXPECT_EQ(ctx.decoder.decoder_version, QStringLiteral("T298"));

    // After the MV08 read an MV07 list was loaded: no foreign byte, the table's values.
    state(false, 1, 7);
    writeList("CV_Standart_mv07.txt", 200);
    ctx.editor.cv_tabelle(11, 2) = QStringLiteral("own");
    standart_liste_einlesen(ctx, haupt);
    ASSERT_EQ(haupt.list.size(), 156);
    EXPECT_EQ(haupt.list[31], QStringLiteral("CV11 = own"));
}

TEST_F(Reload, XtLinesShowTheKeptImageWithoutItsConditionalCvs)
{
    writeList("CV_Standart_receiver.txt", 200);
    state(false, 1, 80);
    // 513 bytes cover the XT image.
    keepImage(ctx, 80, 513);
    standart_liste_einlesen(ctx, haupt);
    ASSERT_EQ(haupt.list.size(), 146);
    EXPECT_EQ(haupt.list[0], QStringLiteral("CV1  = 220"));
    EXPECT_EQ(haupt.list[76], QStringLiteral("CV100 = 1"));
    EXPECT_EQ(lastOf(haupt.list), QStringLiteral("CV176 = 85"));
    EXPECT_TRUE(haupt.list.contains(QStringLiteral("CV59 = 222")));
    EXPECT_TRUE(haupt.list.contains(QStringLiteral("CV96 = 117")));
    // CVs 23, 24, 28 and 92 are neither listed nor overwritten from the image.
    for (int cv : {23, 24, 28, 92}) {
        EXPECT_FALSE(haupt.list.join(u'|').contains(QStringLiteral("CV%1 = ").arg(cv))) << cv;
        EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QString::number(cv)) << cv;
    }
    EXPECT_EQ(ctx.editor.cv_tabelle(11, 2), QStringLiteral("95"));
    EXPECT_FALSE(ctx.decoder.ist_atmega168);
    EXPECT_TRUE(ctx.decoder.ist_atmega328);
    EXPECT_EQ(ctx.decoder.listen_version, 192);

    // A kept image too short for the module (no read of it): the table's values.
    keepImage(ctx, 80, 100);
    // The first reload left listen_version at 192, for which no file is chosen. Setting 1 and
    // version 298 picks the receiver list again.
    ctx.decoder.listen_version = 1;
    setDecoderVersion(ctx, 298);
    // With only 100 bytes the image is not used, so CV117 must show the table's value.
    ctx.editor.cv_tabelle(117, 2) = QStringLiteral("own");
    standart_liste_einlesen(ctx, haupt);
    ASSERT_EQ(haupt.list.size(), 146);
    EXPECT_EQ(haupt.list[91], QStringLiteral("CV117 = own"));
}

} // namespace
