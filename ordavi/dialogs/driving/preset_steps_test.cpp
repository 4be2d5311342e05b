/*
 * Tests PresetStepsEditor against preset files written for each test, and the dialog through real
 * key and mouse input. presetFile writes a header and the CV2 and CV5 lines that a preset is read
 * from. Each expected message is queued on the scripted UI with answerMessage. The tests then
 * compare the messages shown and the texts the editor holds.
 */
#include "dialogs/driving/driving_test_support.h"
#include "dialogs/driving/pre_fahrstufen.h"
#include "dialogs/driving/preset_steps.h"
#include "tests/support/shown_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class PresetStepsTest : public DrivingTest
{
  protected:
    void presetFile(const char* name, const char* first, const char* top)
    {
        writeFile(QStringLiteral("FS_listen/") + QLatin1String(name),
                  {"CV-Nummer;CV-Wert;CV-Text", QStringLiteral("2;%1;Anfahren").arg(QLatin1String(first)),
                   QStringLiteral("5;%1;Hoechst").arg(QLatin1String(top))});
    }
};

TEST_F(PresetStepsTest, EachPresetReadsItsOwnFile)
{
    // Two files are written so that code 4 can be seen to read its own file, 14 and 150, and not
    // code 2's.
    presetFile("FS_CI26_24_CV2_CV5.fcr", "12", "140");
    presetFile("FS_CI46_24_CV2_CV5.fcr", "14", "150");
    PresetStepsEditor ci46(ctx, 4);
    ci46.load();
    EXPECT_EQ(ci46.caption(), captionText(ctx, 476) + QLatin1Char(' ') + captionText(ctx, 484));
    EXPECT_EQ(ci46.step1(), QStringLiteral("14"));
    EXPECT_EQ(ci46.step28(), QStringLiteral("150"));
    EXPECT_EQ(presetTopCv(4), 28);
    EXPECT_EQ(presetTopCv(3), 28);
    EXPECT_EQ(presetTopCv(1), 5);

    // No file for code 5 exists, so load must show the missing-file message: texts 1 and 2 around
    // the name, ended by two CRLF.
    ui.answerMessage(Answer::Ok, text(1) + QStringLiteral(" FS_Werk_CV2_CV5.fcr ") + text(2) + "\r\n\r\n");
    PresetStepsEditor werk(ctx, 5);
    werk.load();
    EXPECT_TRUE(werk.step1().isEmpty());
    ui.answerMessage(Answer::Ok, text(944));
    EXPECT_FALSE(werk.valuesToWrite()) << "an empty box is not written";
}

TEST_F(PresetStepsTest, CommittedValuesAreCheckedAndRefusedTextsPutBack)
{
    presetFile("FS_CI26_12_CV2_CV5.fcr", "10", "100");
    PresetStepsEditor editor(ctx, 1);
    editor.load();
    const struct
    {
        bool first;
        const char* typed;
        int message; // 0: none
        const char* step1;
        const char* step28;
    } cases[] = {
        {true, "3", 0, "3", "100"},     {true, "2", 133, "10", "100"},    {true, "2.9", 133, "10", "100"},
        {false, "168", 0, "10", "168"}, {false, "169", 135, "10", "100"}, {true, "40", 0, "40", "100"},
        {false, "68", 0, "40", "68"},   {false, "67", 136, "40", "100"},  {false, "68", 0, "40", "68"},
        {true, "41", 134, "10", "68"},  {false, "9", 136, "10", "100"},   {false, "", 0, "10", ""},
        {true, "abc", 0, "abc", ""},
    };
    // The cases run in order on one editor, each starting from the texts the case before left. For
    // example, "41" in step 1 meets step 28 at 68 and is refused with 134, since 68 - 28 < 41, and
    // 10 is put back. An empty or lettered text is no number, so its commit passes unchecked.
    for (const auto& c : cases) {
        ui.messages.clear();
        // An answer is queued only for a case that must show a message, so the queue holds one
        // answer exactly when one message is expected.
        if (c.message != 0)
            ui.answerMessage(Answer::Ok);
        if (c.first) {
            editor.changeStep1(QLatin1String(c.typed));
            EXPECT_EQ(editor.commitStep1(), c.message == 0) << c.typed;
        } else {
            editor.changeStep28(QLatin1String(c.typed));
            EXPECT_EQ(editor.commitStep28(), c.message == 0) << c.typed;
        }
        EXPECT_EQ(ui.messages, c.message ? QStringList{text(c.message)} : QStringList{}) << c.typed;
        EXPECT_EQ(editor.step1(), QLatin1String(c.step1)) << c.typed;
        EXPECT_EQ(editor.step28(), QLatin1String(c.step28)) << c.typed;
    }
}

TEST_F(PresetStepsTest, OkWritesOnlyValuesWithinTheLimits)
{
    // A preset file beyond the limits shows its values unchecked; OK refuses them.
    presetFile("FS_Werk_CV2_CV5.fcr", "3.5", "170");
    PresetStepsEditor editor(ctx, 5);
    editor.load();
    EXPECT_EQ(editor.step28(), QStringLiteral("170"));
    ui.answerMessage(Answer::Ok, text(135));
    EXPECT_FALSE(editor.valuesToWrite());

    // valuesToWrite reads the texts directly, so no commit is needed after a change.
    editor.changeStep28(QStringLiteral("100"));
    EXPECT_EQ(editor.valuesToWrite(), (std::pair{4, 100})) << "3.5 is written as 4";
    editor.changeStep1(QStringLiteral("4.5"));
    // Half-even rounding turns 4.5 into 4, not 5.
    EXPECT_EQ(editor.valuesToWrite(), (std::pair{4, 100})) << "4.5 is written as 4";
    editor.changeStep28(QStringLiteral("168.6"));
    ui.answerMessage(Answer::Ok, text(135));
    EXPECT_FALSE(editor.valuesToWrite()) << "it would be written as 169";

    // A pair less than 28 apart is not written; exactly 28 apart it is.
    presetFile("FS_CI26_24_CV2_CV5.fcr", "40", "67");
    PresetStepsEditor close(ctx, 2);
    close.load();
    ui.answerMessage(Answer::Ok, text(136));
    EXPECT_FALSE(close.valuesToWrite());
    close.changeStep28(QStringLiteral("68"));
    EXPECT_EQ(close.valuesToWrite(), (std::pair{40, 68}));
    // Every queued answer was used, so each expected refusal did show.
    EXPECT_TRUE(ui.allUsed());
}

// A box typed with letters is left alone until OK, which says that the box holds no number instead
// of naming a limit, and keeps the dialog open with what was typed.
TEST_F(PresetStepsTest, OkNamesTheBoxThatHoldsNoNumber)
{
    presetFile("FS_CI26_12_CV2_CV5.fcr", "10", "100");
    const struct
    {
        bool first;
        const char* typed;
        int message;
    } cases[] = {{true, "3a", 944}, {true, "", 944}, {false, "1OO", 945}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Pre_Fahrstufen dialog(ctx, 1);
        dialog.show();
        ASSERT_TRUE(waitUntilActive(&dialog));
        QLineEdit* box = c.first ? dialog.Fahrstufe1 : dialog.Fahrstufe28;
        box->setFocus();
        box->selectAll();
        // The box is emptied with Delete and then typed key by key, so each key reaches the editor
        // through textEdited.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QLatin1String(c.typed));
        ui.messages.clear();
        ui.answerMessage(Answer::Ok);
        // A click takes no focus from the box, so OK finds it still focused and commits it. Its
        // text is no number, so the commit passes and valuesToWrite names the box.
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);

        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.messages, QStringList{text(c.message)});
        // result() stays Rejected because accept was never called.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << "still open";
        EXPECT_EQ(box->text(), QLatin1String(c.typed));
    }
}

} // namespace
