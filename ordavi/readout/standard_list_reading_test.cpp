/*
 * Checks readStandardList against list files that each test writes into the fixture's temporary
 * folder. Each test sets the decoder fields of the context, reads, and compares the results. It
 * compares listen_zeilen, where file line k lands at index k, and cv_tabelle, where row r is
 * parsed from line r + 1. Supplement and replacement files are found by name in the same folder.
 */
#include "readout/readout_test_support.h"
#include "readout/standard_list_reading.h"

#include <gtest/gtest.h>

namespace {

class StandardListReading : public testing::Test
{
  protected:
    // An empty second path means this read named no second list.
    QList<FileProblem> read(const QString& main, const QString& second = {})
    {
        return readStandardList(f.ctx, f.folder.path(), {main, second});
    }

    QString cell(int row, int col) const { return f.ctx.editor.cv_tabelle(row, col); }
    QString listLine(int index) const { return f.ctx.editor.listen_zeilen[index]; }

    ReadoutFixture f;
};

TEST_F(StandardListReading, FillsDescriptionsAndKeepsTheDecodersValues)
{
    // Type 80 lies outside 1 to 79, so no second list and no permitted-value change touch the
    // lines.
    f.ctx.decoder.decoder_typ = 80;
    f.ctx.editor.cv_tabelle(1, 2) = "77";
    f.ctx.editor.cv_tabelle(5, 15) = "12";
    f.ctx.editor.listen_zeilen[520] = "kept";
    // 184 CVs plus the header give 185 lines, so cv_anzahl is 185 - 1 = 184.
    QStringList list = listFile("L", 184);
    list[3] = "3;;4;two$lines$here;x$y";
    EXPECT_TRUE(read(f.write("CV_Standart_receiver.txt", list)).isEmpty());

    EXPECT_EQ(f.ctx.editor.cv_anzahl, 184);
    EXPECT_EQ(listLine(1), "header L");
    EXPECT_EQ(listLine(185), list[184]);
    EXPECT_EQ(listLine(520), "kept");
    EXPECT_EQ(cell(1, 1), "1");
    EXPECT_EQ(cell(1, 2), "77") << "the decoder's value stays";
    // The list line holds 9 for CV2, but column 2 is never taken from the list; the empty value
    // becomes "0".
    EXPECT_EQ(cell(2, 2), "0") << "a value the decoder did not write becomes 0";
    EXPECT_EQ(cell(184, 4), "L 184");
    EXPECT_EQ(cell(184, 13), "0 - 255");
    EXPECT_EQ(cell(3, 4), "two\r\nlines$here");
    EXPECT_EQ(cell(3, 5), "x$y");
    EXPECT_EQ(cell(5, 15), "12") << "a pending value stays";
}

TEST_F(StandardListReading, OptionByteDescribesAtLeast184Cvs)
{
    f.ctx.decoder.decoder_typ = 80;
    // A non-zero option byte sets cv_anzahl to max(184, 139) = 184, and rows 140 to 184 parse
    // cleared lines.
    f.ctx.decoder.byte80_option = 1;
    f.ctx.editor.cv_tabelle(150, 4) = "older";
    read(f.write("list.txt", listFile("L", 139)));
    EXPECT_EQ(f.ctx.editor.cv_anzahl, 184);
    EXPECT_EQ(cell(139, 4), "L 139");
    EXPECT_EQ(cell(150, 1), "");
    EXPECT_EQ(cell(150, 2), "0");
    EXPECT_EQ(cell(184, 2), "0");

    // The options CV185 to CV200 that the decoder lists keep their descriptions.
    read(f.write("list.txt", listFile("L", 200)));
    // With 200 CVs listed, max(184, 200) = 200.
    EXPECT_EQ(f.ctx.editor.cv_anzahl, 200);
    EXPECT_EQ(cell(200, 4), "L 200");
}

TEST_F(StandardListReading, SecondListOnlyWhenThisReadNamedOne)
{
    const QString second = f.write("CV_Standart_mv07_V1.txt", {"160;;;160 second", "161;;;161 second"});
    const QString main = f.write("CV_Standart_mv07.txt", listFile("L", 200));
    // The second list is appended only for types 1 to 79, firmware 1 to 4, a named file, and not
    // firmware 3 with sublevel 4. Each case breaks one of these conditions.
    const struct
    {
        int typ, sub, firmware;
        bool named;
        bool appended;
    } cases[] = {
        {7, 3, 2, true, true}, {7, 3, 2, false, false}, {5, 3, 2, false, false}, {7, 4, 3, true, false},
        {7, 3, 3, true, true}, {7, 3, 0, true, false},  {7, 3, 5, true, false},  {80, 3, 2, true, false},
    };
    for (const auto& c : cases) {
        f.ctx.decoder.decoder_typ = c.typ;
        f.ctx.decoder.decoder_sublevel = c.sub;
        f.ctx.decoder.firmware_nr = c.firmware;
        read(main, c.named ? second : QString());
        // The second list's first line lands at index 161 and so describes row 160.
        EXPECT_EQ(listLine(161) == "160;;;160 second", c.appended)
            << c.typ << " " << c.sub << " " << c.firmware;
        EXPECT_EQ(cell(160, 4) == "160 second", c.appended);
    }
}

TEST_F(StandardListReading, PermittedValuesOfCv22AndCv56FollowTheFirmware)
{
    f.ctx.decoder.decoder_typ = 7;
    f.ctx.decoder.decoder_sublevel = 3;
    // The list's CV22 line ends in the 13 characters that the firmware's values replace; up to
    // firmware 1 CV22 can only be set to 0, whatever the list says.
    QStringList list = listFile("L", 100);
    list[22] = "22;;;L 22;;;;;;;;;2 / 4 / 8;rot";
    const QString main = f.write("list.txt", list);
    const QString cv22 = list[22];
    const QString cv56 = listFile("L", 100)[56];
    const struct
    {
        int firmware, option;
        QString line23, line57;
        bool explanationCut;
    } cases[] = {
        {0, 0, "22;;;L 22;;;;;;;;;0;rot", cv56, false},
        {1, 0, "22;;;L 22;;;;;;;;;0;rot", cv56, false},
        {2, 0, cv22.chopped(13) + "4 / 8 / 16;--", cv56, true},
        {3, 1, cv22.chopped(10) + "4 - 127;--", cv56, false},
        {5, 0, cv22.chopped(13) + "4 / 8 / 16;--", cv56.chopped(10) + "0 - 7;--", true},
    };
    for (const auto& c : cases) {
        f.ctx.decoder.firmware_nr = c.firmware;
        f.ctx.decoder.byte80_option = c.option;
        // The explanation lines are refilled each round, because only firmware from 2 on with
        // option 0 empties them.
        f.ctx.editor.erklaerungen(22, 5) = "five";
        f.ctx.editor.erklaerungen(22, 6) = "six";
        read(main);
        EXPECT_EQ(listLine(23), c.line23) << c.firmware;
        EXPECT_EQ(listLine(57), c.line57) << c.firmware;
        EXPECT_EQ(f.ctx.editor.erklaerungen(22, 5).isEmpty(), c.explanationCut);
        EXPECT_EQ(f.ctx.editor.erklaerungen(22, 6).isEmpty(), c.explanationCut);
    }
    // The last case (firmware 5, option 0) leaves row 22 parsed from the replaced tail.
    EXPECT_EQ(cell(22, 13), "4 / 8 / 16");
    EXPECT_EQ(cell(22, 14), "--");
}

TEST_F(StandardListReading, SupplementsAndReplacementsGoToTheirLines)
{
    f.ctx.decoder.decoder_typ = 80;
    f.ctx.decoder.xt_unterversion = 43;
    f.ctx.texts.sprach_index = 5;
    f.write("CV_Standart_Receiver_240216_fr_neu.txt", {"28;new 28", "30;new 30"});
    read(f.write("CV_Standart_Receiver_240216_fr.txt", listFile("L", 40)));
    EXPECT_EQ(listLine(29), "28;new 28");
    EXPECT_EQ(listLine(31), "30;new 30");
    EXPECT_EQ(cell(29, 4), "L 29");

    // A replacement too short is reported at its end, as a file that was read.
    const QString shortReplacement = f.write("CV_Standart_Receiver_240216_fr_neu.txt", {"28;new 28"});
    const QList<FileProblem> problems = read(f.path("CV_Standart_Receiver_240216_fr.txt"));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].path, shortReplacement);
    EXPECT_EQ(problems[0].line, 2);

    f.ctx.decoder.decoder_typ = 8;
    f.ctx.decoder.xt_unterversion = 0;
    f.ctx.decoder.firmware_nr = 6;
    f.ctx.texts.sprach_index = 2;
    f.write("CV_Standart_mv08LCnl.txt", {"lane header", "", "183;lane"});
    const QString main = f.write("list.txt", listFile("L", 184));
    // Type 8 with firmware 6 puts the lane-control lines at 183, 184 and 185 in turn.
    read(main);
    EXPECT_EQ(listLine(183), "lane header");
    EXPECT_EQ(listLine(184), "");
    EXPECT_EQ(cell(184, 1), "183") << "the supplement's empty line took a line of its own";

    // Tachometer firmware reads the German file in every language, to CV25, CV56 and CV183 on.
    f.ctx.decoder.firmware_nr = 7;
    f.ctx.texts.sprach_index = 4;
    f.write("CV_Standart_mv08Tacho.txt", {"25;t25", "56;t56", "183;t183", "184;t184"});
    // tachoIndex steps 26, 57, 184, 185, so the four lines skip straight from CV25 to CV56 and
    // CV183.
    read(main);
    EXPECT_EQ(listLine(26), "25;t25");
    EXPECT_EQ(listLine(57), "56;t56") << "the supplement comes after the permitted-value change";
    EXPECT_EQ(listLine(184), "183;t183");
    EXPECT_EQ(listLine(185), "184;t184");
}

// Firmware 4 takes the lines of CV2, CV5, CV163 and CV164 from its own list, over the second list
// too, and lets steps 1 to 27 (CV97 to CV71) take every byte where its layout's list keeps them
// below 184; the top step keeps the list's values. A list too short for the four lines leaves
// them and is reported at its end; the steps are opened all the same.
TEST_F(StandardListReading, Firmware4TakesItsFourLinesAndOpensTheLowerSteps)
{
    f.ctx.decoder.decoder_typ = 7;
    f.ctx.decoder.decoder_sublevel = 3;
    f.ctx.decoder.firmware_nr = 4;
    f.ctx.texts.sprach_index = 3;
    QStringList list = listFile("L", 180);
    for (int cv = 70; cv <= 97; ++cv)
        list[cv].replace(QLatin1String("0 - 255"), QLatin1String("0 - 184"));
    // File line cv + 1 is row cv, so rows 70 to 97 start with "0 - 184".
    const QString main = f.write("CV_Standart_mv07_F3en.txt", list);
    // The lines of CV160 to CV164 go to 161 to 165, as firmware 4 with sublevel 3 appends the
    // second list.
    const QString second = f.write("CV_Standart_mv07_V1en.txt", listFile("S", 164).mid(160));
    const QStringList own{"2;20;20;own 2;;;;;;;;;0 - 255;--", "5;255;255;own 5;;;;;;;;;0 - 255;--",
                          "163;20;20;own 163;;;;;;;;;0 - 255;--"};
    f.write("CV_Standart_Firmware4en.txt", own + QStringList{"164;255;255;own 164;;;;;;;;;0 - 255;--"});
    EXPECT_TRUE(read(main, second).isEmpty());

    EXPECT_EQ(cell(2, 4), "own 2");
    EXPECT_EQ(cell(5, 4), "own 5");
    EXPECT_EQ(cell(163, 4), "own 163");
    EXPECT_EQ(cell(164, 4), "own 164");
    EXPECT_EQ(cell(164, 3), "255");
    EXPECT_EQ(cell(162, 4), "S 162");
    EXPECT_EQ(cell(3, 4), "L 3");
    // Row 70 lies outside the opened range 71 to 97 and keeps the list's value.
    EXPECT_EQ(cell(70, 13), "0 - 184");
    for (const int cv : {71, 84, 97})
        EXPECT_EQ(cell(cv, 13), "0 - 255") << "CV" << cv;
    EXPECT_EQ(cell(98, 13), "0 - 255");
    EXPECT_EQ(cell(97, 4), "L 97") << "only the permitted values change";

    // Three lines are fewer than the four replaced, so the file is reported at 3 + 1 = 4. Rows 2
    // and 163 keep the main and second lists' lines.
    const QString shortList = f.write("CV_Standart_Firmware4en.txt", own);
    const QList<FileProblem> problems = read(main, second);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].path, shortList);
    EXPECT_EQ(problems[0].fault, FileFault::FewerLinesThanReplaced);
    EXPECT_EQ(problems[0].line, 4);
    EXPECT_EQ(cell(2, 4), "L 2");
    EXPECT_EQ(cell(163, 4), "S 163");
    EXPECT_EQ(cell(71, 13), "0 - 255");

    // Firmware 3 skips the mending, so row 71 keeps "0 - 184" while the second list still applies.
    f.ctx.decoder.firmware_nr = 3;
    EXPECT_TRUE(read(main, second).isEmpty());
    EXPECT_EQ(cell(71, 13), "0 - 184");
    EXPECT_EQ(cell(163, 4), "S 163");
}

TEST_F(StandardListReading, UnusableListLeavesDescriptionsEmptyAndValuesInPlace)
{
    f.ctx.decoder.decoder_typ = 7;
    f.ctx.decoder.firmware_nr = 2;
    read(f.write("good.txt", listFile("L", 30)));
    f.ctx.editor.cv_tabelle(4, 2) = "44";
    f.ctx.editor.cv_tabelle(4, 15) = "45";

    QStringList tooManyFields = listFile("L", 30);
    tooManyFields[7] = "7;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16";
    const QString bad = f.write("bad.txt", tooManyFields);
    QStringList tooLong = listFile("L", 30);
    tooLong << QStringList(521, QString());
    const struct
    {
        QString path;
        int line;
    } cases[] = {{bad, 8}, {f.write("long.txt", tooLong), 551}, {f.path("missing.txt"), 0}};
    for (const auto& c : cases) {
        const QList<FileProblem> problems = read(c.path);
        ASSERT_EQ(problems.size(), 1) << c.path.toStdString();
        EXPECT_EQ(problems[0].path, c.path);
        EXPECT_EQ(problems[0].line, c.line);
        // An unusable list gives cv_anzahl 0 and clears the description columns only; values in
        // columns 2 and 15 stay.
        EXPECT_EQ(f.ctx.editor.cv_anzahl, 0);
        EXPECT_EQ(cell(4, 1), "");
        EXPECT_EQ(cell(4, 4), "");
        EXPECT_EQ(cell(4, 2), "44");
        EXPECT_EQ(cell(4, 15), "45");
        EXPECT_EQ(listLine(2), "");
    }

    // No list at all fits: the same, without a report.
    EXPECT_TRUE(read({}).isEmpty());
    EXPECT_EQ(cell(4, 2), "44");
}

} // namespace
