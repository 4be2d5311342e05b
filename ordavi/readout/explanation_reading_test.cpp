/*
 * Drives readExplanations through a ReadoutFixture. Each test sets the decoder's family, firmware,
 * sub-version and language in the context, writes files into the fixture's folder, and then checks
 * the rows of the editor's explanation table. The main file fills rows by position. Supplements,
 * replacement files and the CV160 file place their blocks by the CV number in each block's header.
 * The built-in rows of CV22 and CV56 take their lines from the context's texts. Each read returns
 * the problems it met, and a failing step is expected to leave the other steps running.
 */
#include "readout/explanation_reading.h"
#include "readout/readout_test_support.h"

#include <gtest/gtest.h>

namespace {

class ExplanationReading : public testing::Test
{
  protected:
    // Fills texts 398 to 411 before each test. The built-in row of CV22 is expected to show 398 to
    // 401, and that of CV56 402 to 411.
    ExplanationReading()
    {
        for (int n = 398; n <= 411; ++n)
            f.ctx.texts.texte_var[n] = QStringLiteral("%1 text %1").arg(n);
    }

    // Reads from the fixture's folder, with `main` as the main file and `cv160` as the file
    // searched for the CV160 block. An empty `cv160` means this read names no second file.
    QList<FileProblem> read(const QString& main, const QString& cv160 = {})
    {
        return readExplanations(f.ctx, f.folder.path(), {main, cv160});
    }

    QString line(int row, int n) const { return f.ctx.editor.erklaerungen(row, n); }

    ReadoutFixture f;
};

TEST_F(ExplanationReading, MainFileFillsRowsByPositionAndAnEmptyLineTakesARow)
{
    f.ctx.decoder.decoder_typ = 1;
    f.ctx.editor.erklaerungen(150, 0) = "old 150";
    f.ctx.editor.erklaerungen(210, 0) = "old 210";
    QStringList file = block(1, "A", 2);
    // The empty line between the blocks moves the block of CV2 down to row 3, because the main
    // file counts rows by position and not by the header's number.
    file << "" << block(2, "B", 1);
    EXPECT_TRUE(read(f.write("CV_exp_v1_5.txt", file)).isEmpty());

    EXPECT_EQ(line(1, 0), "001;2");
    EXPECT_EQ(line(1, 2), "A 2");
    EXPECT_EQ(line(2, 0), "");
    EXPECT_EQ(line(3, 0), "002;1");
    EXPECT_EQ(line(3, 1), "B 1");
    EXPECT_EQ(line(150, 0), "") << "rows up to 200 are emptied";
    EXPECT_EQ(line(210, 0), "old 210") << "rows above 200 keep older contents";
}

TEST_F(ExplanationReading, ReceiverOf43TakesCv28AndCv30FromTheReplacementFile)
{
    f.ctx.decoder.decoder_typ = 80;
    f.ctx.decoder.xt_unterversion = 43;
    f.ctx.texts.sprach_index = 3;
    // The replacement gives CV28 one line against the main file's two, and CV30 three. Each
    // replaces only as many lines as it has, and row 29 between them stays the main file's.
    f.write("CV_exp_Receiver_240216_en_neu.txt", block(28, "new28", 1) + block(30, "new30", 3));
    EXPECT_TRUE(read(f.write("CV_exp_Receiver_240216_en.txt", explanationFile("M", 40, 2))).isEmpty());

    EXPECT_EQ(line(28, 0), "028;1");
    EXPECT_EQ(line(28, 1), "new28 1");
    EXPECT_EQ(line(28, 2), "M28 2") << "a shorter replacement leaves the main file's further lines";
    EXPECT_EQ(line(30, 3), "new30 3");
    EXPECT_EQ(line(29, 1), "M29 1");

    // With sub-version 42 no replacement is read, so rereading the main file puts its own line
    // back into row 28.
    f.ctx.decoder.xt_unterversion = 42;
    read(f.path("CV_exp_Receiver_240216_en.txt"));
    EXPECT_EQ(line(28, 1), "M28 1");
}

TEST_F(ExplanationReading, TachoFirmwareReadsTheGermanTachoFileInEveryLanguage)
{
    f.ctx.decoder.decoder_typ = 7;
    f.ctx.decoder.firmware_nr = 7;
    f.ctx.texts.sprach_index = 3;
    QStringList tacho = block(25, "T25", 1);
    // The empty line before the CV56 block does not shift it, since supplements go by their
    // headers. Its 12 lines reach past the ten that the built-in row takes.
    tacho << "" << block(56, "T56", 12) << block(183, "T183", 1) << block(184, "T184", 1);
    f.write("CV_exp_mv07Tacho.txt", tacho);
    // An English lane-control file lies in the folder, yet row 183 is expected to hold the tacho
    // file's line.
    f.write("CV_exp_mv07LCen.txt", block(183, "lane", 1));
    EXPECT_TRUE(read(f.write("CV_exp_mv07_F3_EN.txt", explanationFile("M", 10))).isEmpty());

    EXPECT_EQ(line(25, 1), "T25 1");
    EXPECT_EQ(line(183, 1), "T183 1") << "an empty line in a supplement takes no row";
    EXPECT_EQ(line(184, 1), "T184 1");
    // The built-in row of CV56 is written over the supplement's first ten lines.
    EXPECT_EQ(line(56, 0), "056;10");
    EXPECT_EQ(line(56, 1), "text 402");
    EXPECT_EQ(line(56, 10), "text 411");
    EXPECT_EQ(line(56, 11), "T56 11");
}

TEST_F(ExplanationReading, LaneControlFirmwareReadsTheLanguagesLaneControlFile)
{
    f.ctx.decoder.decoder_typ = 8;
    f.ctx.decoder.firmware_nr = 6;
    f.ctx.texts.sprach_index = 2;
    f.write("CV_exp_mv08LCnl.txt", block(183, "L183", 1) + block(184, "L184", 1));
    // An empty main path brings no problem, and the Dutch lane-control file of language 2 is still
    // read.
    EXPECT_TRUE(read({}).isEmpty());
    EXPECT_EQ(line(183, 1), "L183 1");
    EXPECT_EQ(line(184, 1), "L184 1");
}

// Firmware 4 takes the rows of CV2, CV5, the speed steps CV71 to CV97, CV163 and CV164 whole from
// its own file, in this order, over what the file of its sublevel explained there; a file without a
// block for each leaves them all, and is reported at its end. Other firmware reads no such file.
TEST_F(ExplanationReading, Firmware4TakesItsRowsWholeFromItsOwnFile)
{
    f.ctx.decoder.decoder_typ = 8;
    f.ctx.decoder.firmware_nr = 4;
    f.ctx.texts.sprach_index = 4;
    // Every row from 1 to 170 gets three lines here, so a replaced row whose own block is shorter
    // shows empty columns after it.
    const QString main = f.write("CV_exp_mv08_F3_ES.txt", explanationFile("M", 170, 3));
    QStringList own = block(2, "W2", 1) + block(5, "W5", 2);
    for (int cv = 71; cv <= 97; ++cv)
        own += block(cv, QStringLiteral("W%1").arg(cv), 1);
    own += block(163, "W163", 1);
    f.write("CV_exp_Firmware4_ES.txt", own + block(164, "W164", 1));
    EXPECT_TRUE(read(main).isEmpty());

    const struct
    {
        int row;
        QString header, first, second;
    } rows[] = {{2, "002;1", "W2 1", ""},   {5, "005;2", "W5 1", "W5 2"}, {71, "071;1", "W71 1", ""},
                {97, "097;1", "W97 1", ""}, {163, "163;1", "W163 1", ""}, {164, "164;1", "W164 1", ""}};
    for (const auto& r : rows) {
        EXPECT_EQ(line(r.row, 0), r.header);
        EXPECT_EQ(line(r.row, 1), r.first);
        EXPECT_EQ(line(r.row, 2), r.second) << "no line of the sublevel's block stays behind";
        EXPECT_EQ(line(r.row, 3), "");
    }
    EXPECT_EQ(line(3, 1), "M3 1");
    EXPECT_EQ(line(70, 1), "M70 1") << "the top step is the layout's";
    EXPECT_EQ(line(165, 1), "M165 1");

    // Without CV164 the file has 61 lines: 2 for CV2, 3 for CV5, 54 for the 27 steps and 2 for
    // CV163.
    const QString shortFile = f.write("CV_exp_Firmware4_ES.txt", own);
    const QList<FileProblem> problems = read(main);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].path, shortFile);
    EXPECT_EQ(problems[0].fault, FileFault::FewerBlocksThanReplaced);
    EXPECT_EQ(problems[0].line, 62) << "the line after the file's 61";
    // A file short of one block leaves all six rows to the sublevel's file, not only the row of
    // CV164.
    for (const int row : {2, 5, 71, 97, 163, 164})
        EXPECT_EQ(line(row, 1), QStringLiteral("M%1 1").arg(row));

    f.write("CV_exp_Firmware4_ES.txt", own + block(164, "W164", 1));
    f.ctx.decoder.firmware_nr = 3;
    EXPECT_TRUE(read(main).isEmpty());
    EXPECT_EQ(line(163, 1), "M163 1");
}

TEST_F(ExplanationReading, BuiltInRowOfCv22OnlyWithoutTheBatteryBit)
{
    // Cases of firmware and the value in column 2 of CV22's row. Only firmware 2 to 4 expect the
    // built-in row, and only when bit 32 is clear: 33 has it set, 1 has it clear.
    const struct
    {
        int firmware;
        const char* cv22;
        bool builtIn;
    } cases[] = {{3, "32", false}, {3, "0", true},  {2, "", true},  {4, "1", true},
                 {4, "33", false}, {5, "0", false}, {1, "0", false}};
    for (const auto& c : cases) {
        f.ctx.decoder.decoder_typ = 7;
        f.ctx.decoder.firmware_nr = c.firmware;
        f.ctx.editor.cv_tabelle(22, 2) = c.cv22;
        // Each case reads with no main file. A false case right after a true one passes only if
        // the read takes the earlier built-in row away.
        read({});
        EXPECT_EQ(line(22, 0) == "022;4", c.builtIn) << c.firmware << " " << c.cv22;
        if (c.builtIn) {
            EXPECT_EQ(line(22, 1), "text 398");
            EXPECT_EQ(line(22, 4), "text 401");
        }
    }
}

TEST_F(ExplanationReading, Cv160BlockIsTheFirstLineBeginningWith160)
{
    f.ctx.decoder.decoder_typ = 7;
    f.ctx.decoder.firmware_nr = 2;
    QStringList second = block(159, "X", 1);
    // This line mentions 160;3 inside its text. It does not begin with 160, so the search passes
    // over it.
    second[1] = "see 160;3 for more";
    second << block(160, "V160", 2) << block(161, "V161", 1);
    const QString secondPath = f.write("CV_exp_mv07_V1.txt", second);
    const QString main = f.write("CV_exp_mv07.txt", explanationFile("M", 170));

    EXPECT_TRUE(read(main, secondPath).isEmpty());
    // The header is copied as found, and only the CV160 block is taken, so row 161 stays the main
    // file's.
    EXPECT_EQ(line(160, 0), "160;2");
    EXPECT_EQ(line(160, 1), "V160 1");
    EXPECT_EQ(line(161, 1), "M161 1");

    // A header on the last line leaves the main file's block.
    f.write("CV_exp_mv07_V1.txt", block(159, "X", 1) << "160;2");
    read(main, secondPath);
    EXPECT_EQ(line(160, 1), "M160 1");

    // Not searched when this read named no second file, nor for firmware 0.
    f.write("CV_exp_mv07_V1.txt", second);
    read(main);
    EXPECT_EQ(line(160, 1), "M160 1");
    f.ctx.decoder.firmware_nr = 0;
    read(main, secondPath);
    EXPECT_EQ(line(160, 1), "M160 1");

    f.ctx.decoder.firmware_nr = 2;
    f.write("CV_exp_mv07_V1.txt", block(1, "X", 1));
    const QList<FileProblem> problems = read(main, secondPath);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].path, secondPath);
    EXPECT_EQ(problems[0].line, 3) << "the file was read; the block is missing at its end";
}

TEST_F(ExplanationReading, MalformedOrMissingFileIsReportedAndTheOtherStepsStillRun)
{
    f.ctx.decoder.decoder_typ = 7;
    f.ctx.decoder.firmware_nr = 5;
    QStringList file = explanationFile("M", 3);
    file[3] = "002;71";
    const QString main = f.write("CV_exp_mv07_F5.txt", file);
    QList<FileProblem> problems = read(main);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].path, main);
    EXPECT_EQ(problems[0].line, 4);
    EXPECT_EQ(line(1, 0), "") << "a malformed file leaves no half of it in the table";
    EXPECT_EQ(line(56, 0), "056;10");

    // More blocks than the table has rows.
    problems = read(f.write("CV_exp_mv07_F5.txt", explanationFile("M", 257, 0)));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].line, 257);
    EXPECT_EQ(problems[0].fault, FileFault::MoreThan256Blocks);

    problems = read(f.path("missing.txt"));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].line, 0);
    EXPECT_EQ(problems[0].system.fault, SystemFault::NotFound);

    // A missing replacement file is reported; the main file's blocks stay.
    f.ctx.decoder.decoder_typ = 80;
    f.ctx.decoder.firmware_nr = 0;
    f.ctx.decoder.xt_unterversion = 43;
    problems = read(f.write("CV_exp_Receiver.txt", explanationFile("M", 30)));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].path.endsWith("CV_exp_Receiver_240216_neu.txt"));
    EXPECT_EQ(line(28, 1), "M28 1");

    // One that holds the block of CV28 only is reported at its end, as a file that was read.
    f.write("CV_exp_Receiver_240216_neu.txt", block(28, "new28", 1));
    // Unlike the firmware-4 file, a replacement lacking the CV30 block still puts its CV28 block
    // into the table.
    problems = read(f.path("CV_exp_Receiver.txt"));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_EQ(line(28, 1), "new28 1");
}

} // namespace
