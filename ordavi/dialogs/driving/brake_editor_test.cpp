/*
 * Tests the braking editor against a context whose CV table gives CV48, CV52, CV53 and CV54 the
 * values 20, 60, 30 and 40. The tests cover the check on each box change, the single combined
 * message when several boxes are filled at once, OK's refusals and rounding, the presets and help
 * texts, and loading and saving brake lists. File choices and message answers are scripted on the
 * ui before the call that needs them. In these tests a message text shows as "T" followed by its
 * number.
 */
#include "dialogs/driving/brake_editor.h"
#include "dialogs/driving/driving_test_support.h"

namespace {

const QString kTwoBreaks = QStringLiteral("\r\n\r\n");

class BrakeEditorTest : public DrivingTest
{
  protected:
    BrakeEditorTest()
    {
        // saveAs refuses with texts 77 and 78 while CV1's cell is empty, as the last step of
        // ListsLoadAndSave shows.
        ctx.editor.cv_tabelle(1, 1) = QStringLiteral("1");
        for (const auto& [cv, value] : {std::pair{48, "20"}, {52, "60"}, {53, "30"}, {54, "40"}})
            ctx.editor.cv_tabelle(cv, 2) = QLatin1String(value);
    }

    // Row order Cv48, Cv52, Cv53, Cv54, the order valuesToWrite returns, not the order the window
    // fills its boxes.
    QStringList texts() const
    {
        return {editor.text(Cv48), editor.text(Cv52), editor.text(Cv53), editor.text(Cv54)};
    }

    BrakeEditor editor{ctx};
};

TEST_F(BrakeEditorTest, ZeroAndValuesAbove255AreReportedAndReset)
{
    editor.setCurrentValues();
    EXPECT_EQ(texts(), (QStringList{"20", "60", "30", "40"}));
    EXPECT_EQ(editor.caption(), captionText(ctx, 52));
    // The box keeps its text from case to case: the second Cv48 case starts from the reset 4, and
    // Cv52 has no upper reset, so 300 stays. An empty box or a lone "-" is no number yet and stays
    // without a message.
    const struct
    {
        int row;
        const char* typed;
        QString message;
        const char* after;
    } cases[] = {
        {Cv48, "0", text(126) + kTwoBreaks + text(127), "4"},
        {Cv48, "256", text(128) + kTwoBreaks + text(127), "4"},
        {Cv52, "0", text(126) + kTwoBreaks + text(131), "142"},
        {Cv52, "300", {}, "300"},
        {Cv53, "0", text(126) + kTwoBreaks + text(129), "100"},
        {Cv53, "300", text(128) + kTwoBreaks + text(129), "100"},
        {Cv54, "0", text(126) + kTwoBreaks + text(130), "100"},
        {Cv54, "300", text(128) + kTwoBreaks + text(130), "200"},
        {Cv54, "", {}, ""},
        {Cv54, "-", {}, "-"},
    };
    for (const auto& c : cases) {
        // Clearing the messages lets each case see only its own message, and an answer is queued
        // only where a message is expected.
        ui.messages.clear();
        if (!c.message.isEmpty())
            ui.answerMessage(Answer::Ok);
        editor.setText(c.row, QLatin1String(c.typed));
        EXPECT_EQ(ui.messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.typed;
        EXPECT_EQ(editor.text(c.row), QLatin1String(c.after)) << c.typed;
    }
}

// Values of the decoder outside the boxes' ranges give way to the reset values as typed ones do, and
// one box names every value replaced.
TEST_F(BrakeEditorTest, OutOfRangeValuesOfTheDecoderAreReplacedUnderOneBox)
{
    for (const auto& [cv, value] : {std::pair{48, "0"}, {52, "0"}, {53, "256"}, {54, "300"}})
        ctx.editor.cv_tabelle(cv, 2) = QLatin1String(value);
    ui.answerMessage(Answer::Ok);
    // The boxes are filled Cv48, Cv53, Cv54, Cv52, but the message lists the rows in row order
    // under text 808: 48, 52, 53, 54.
    editor.setCurrentValues();
    const QStringList parts{
        text(808), text(127) + "\r\n" + text(126) + " 0 → 4", text(131) + "\r\n" + text(126) + " 0 → 142",
        text(129) + "\r\n" + text(128) + " 256 → 100", text(130) + "\r\n" + text(128) + " 300 → 200"};
    EXPECT_EQ(ui.messages, QStringList{parts.join(kTwoBreaks)});
    EXPECT_EQ(texts(), (QStringList{"4", "142", "100", "200"}));
}

TEST_F(BrakeEditorTest, OkRefusesBoxesThatCannotBeWritten)
{
    editor.setCurrentValues();
    EXPECT_EQ(editor.valuesToWrite(), (std::array<int, 4>{20, 60, 30, 40}));
    const struct
    {
        int row;
        const char* text;
        QString message;
    } cases[] = {
        {Cv52, "300", text(128) + kTwoBreaks + text(131)},
        {Cv48, "", text(128) + kTwoBreaks + text(127)},
        {Cv53, "-5", text(128) + kTwoBreaks + text(129)},
        {Cv54, "0.4", text(126) + kTwoBreaks + text(130)},
    };
    for (const auto& c : cases) {
        // The boxes are reset first, because valuesToWrite stops at the first bad row; this way
        // the message names the case's row.
        editor.setCurrentValues();
        editor.setText(c.row, QLatin1String(c.text));
        ui.answerMessage(Answer::Ok, c.message);
        EXPECT_FALSE(editor.valuesToWrite()) << c.text;
    }
    // CV52 drops its fraction, the others round halves to even.
    editor.setText(Cv48, QStringLiteral("20.5"));
    editor.setText(Cv52, QStringLiteral("60.9"));
    editor.setText(Cv53, QStringLiteral("30.5"));
    editor.setText(Cv54, QStringLiteral("40"));
    EXPECT_EQ(editor.valuesToWrite(), (std::array<int, 4>{20, 60, 30, 40}));
}

TEST_F(BrakeEditorTest, PresetsAndHelp)
{
    // Every preset other than Werk gives 67, 142, 50, 100, so CI46 below saves the same values.
    editor.setPreset(BrakePreset::CI26);
    EXPECT_EQ(texts(), (QStringList{"67", "142", "50", "100"}));
    editor.setPreset(BrakePreset::Werk);
    EXPECT_EQ(texts(), (QStringList{"48", "142", "100", "200"}));

    ui.answerMessage(Answer::Ok)
        .answerMessage(Answer::Ok)
        .answerMessage(Answer::Ok)
        .answerMessage(Answer::Ok);
    for (int label = 0; label < 4; ++label)
        editor.showHelp(label);
    // The ending text is joined to the last line without a break. Label 3 shows three lines
    // because its fourth entry is 0.
    EXPECT_EQ(ui.messages, (QStringList{"T114\r\nT115\r\nT116\r\nT117T908", "T118\r\nT119\r\nT116\r\nT120",
                                        "T121\r\nT122\r\nT116\r\nT120T909", "T123\r\nT124\r\nT125"}));
}

TEST_F(BrakeEditorTest, ListsLoadAndSaveThroughTheDialogs)
{
    editor.setPreset(BrakePreset::CI46);
    const QString own = path(QStringLiteral("ABS_listen/lok.bcr"));
    ui.answerFile(own);
    editor.saveAs();
    EXPECT_EQ(editor.caption(), QStringLiteral(" [ lok.bcr ]"));
    // A header line, one line per CV in row order, then "Ende CV", each ended by CRLF.
    EXPECT_EQ(
        fileBytes(QStringLiteral("ABS_listen/lok.bcr")),
        "CV-Nummer;CV-Wert;CV-Text;\r\n"
        "48;67;Bremswert wenn vom vorrausfahrenden Fahrzeug FAHRT empfangen wurde\r\n"
        "52;142;Unterhalb dieser Fahrstufe wird schneller beschleunigt, oberhalb langsamer\r\n"
        "53;50;Zeit in 5ms die zwischen jedem Hochschalten der Fahrstufe liegt, wenn die Fahrstufe unterhalb "
        "von CV 52 liegt\r\n"
        "54;100;Zeit in 5ms die zwischen jedem Hochschalten der Fahrstufe liegt, wenn die Fahrstufe oberhalb "
        "von CV 52 liegt\r\n"
        "Ende CV\r\n");

    // The current values are set first, so the load visibly replaces them.
    editor.setCurrentValues();
    ui.answerFile(own);
    editor.loadOwnFile();
    EXPECT_EQ(texts(), (QStringList{"67", "142", "50", "100"}));

    // Another writer's list, the lines in any order, later lines winning, odd lines skipped.
    writeFile(QStringLiteral("ABS_listen/werk.bcr"),
              {"CV-Nummer;CV-Wert;CV-Text", "54;0;a", "48;9;b;", "60;1;c", "53;300", "48;11;d", "Ende CV"});
    // werk.bcr is not refused because the preset names are compared letter case and all. Its lines
    // give CV54 0 and CV53 300, the line for CV60 is skipped, and the later "48;11" wins over
    // "48;9". CV52 has no line and keeps 142.
    ui.answerFile(path(QStringLiteral("ABS_listen/werk.bcr")));
    ui.answerMessage(Answer::Ok);
    editor.loadOwnFile();
    const QStringList parts{text(808), text(129) + "\r\n" + text(128) + " 300 → 100",
                            text(130) + "\r\n" + text(126) + " 0 → 100"};
    EXPECT_EQ(ui.lastMessage(), parts.join(kTwoBreaks));
    EXPECT_EQ(texts(), (QStringList{"11", "142", "100", "100"}));

    // The shipped names are loaded through their own items only; a missing preset is told.
    for (const char* shipped : {"Werk.bcr", "CI_46.bcr", "CI_46_12.bcr", "CI_46_24.bcr", "CI_26.bcr",
                                "CI_26_12.bcr", "CI_26_24.bcr"}) {
        // A shipped name is refused with text 245 before anything is read, and the boxes are left
        // unchanged.
        ui.answerFile(path(QStringLiteral("ABS_listen/") + QLatin1String(shipped)))
            .answerMessage(Answer::Ok, text(245));
        editor.loadOwnFile();
        EXPECT_EQ(texts(), (QStringList{"11", "142", "100", "100"})) << shipped;
    }
    // The preset list cannot give any CV lines, so the message is told and the caption still names
    // werk.bcr.
    ui.answerMessage(Answer::Ok, text(1) + QLatin1Char(' ') + path(QStringLiteral("ABS_listen/CI_26.bcr")));
    editor.load(BrakeFile::CI26);
    EXPECT_EQ(editor.caption(), QStringLiteral(" [ werk.bcr ]")) << "names no file that was not read";
    EXPECT_EQ(texts(), (QStringList{"11", "142", "100", "100"}));

    // Saving over a file asks; No keeps it.
    const QByteArray before = fileBytes(QStringLiteral("ABS_listen/lok.bcr"));
    // lok.bcr exists, so the editor asks with No as the default answer; No returns before anything
    // is written.
    ui.answerFile(own).answerMessage(Answer::No, text(1) + QStringLiteral(" lok.bcr ") + text(112));
    editor.saveAs();
    EXPECT_EQ(fileBytes(QStringLiteral("ABS_listen/lok.bcr")), before);
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::No);

    ui.answerFile(QString()).answerMessage(Answer::Ok, text(245));
    editor.saveAs();
    // With CV1's cell empty, saveAs stops at its first check, before any file dialog.
    ctx.editor.cv_tabelle(1, 1).clear();
    ui.answerMessage(Answer::Ok, text(77) + kTwoBreaks + text(78));
    editor.saveAs();
}

// A name typed without an ending gets ".bcr", so that the load dialog, which lists "*.bcr", finds
// the list again; the question before replacing a list asks about the file that is written.
TEST_F(BrakeEditorTest, SaveAsGivesABareNameTheBrakeListEnding)
{
    editor.setPreset(BrakePreset::Werk);
    // The bare name "lok" becomes "lok.bcr", and the Werk values start the list with "48;48;".
    ui.answerFile(path(QStringLiteral("ABS_listen/lok")));
    editor.saveAs();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("ABS_listen/lok"))));
    EXPECT_TRUE(
        fileBytes(QStringLiteral("ABS_listen/lok.bcr")).startsWith("CV-Nummer;CV-Wert;CV-Text;\r\n48;48;"));
    EXPECT_EQ(editor.caption(), QStringLiteral(" [ lok.bcr ]"));

    const QByteArray before = fileBytes(QStringLiteral("ABS_listen/lok.bcr"));
    editor.setPreset(BrakePreset::CI26);
    // The question names lok.bcr, the completed name, because that file already exists.
    ui.answerFile(path(QStringLiteral("ABS_listen/lok")))
        .answerMessage(Answer::No, text(1) + QStringLiteral(" lok.bcr ") + text(112));
    editor.saveAs();
    EXPECT_EQ(fileBytes(QStringLiteral("ABS_listen/lok.bcr")), before);

    // A name with an ending of its own keeps it.
    ui.answerFile(path(QStringLiteral("ABS_listen/lok.v2")));
    // lok.v2 keeps its own ending and is new, so the list is written without asking.
    editor.saveAs();
    EXPECT_TRUE(
        fileBytes(QStringLiteral("ABS_listen/lok.v2")).startsWith("CV-Nummer;CV-Wert;CV-Text;\r\n48;67;"));
    EXPECT_TRUE(ui.allUsed());
}

} // namespace
