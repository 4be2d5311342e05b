/*
 * Tests for KorrekturDialog against the LinkTest fixture. Each test puts CV39 and the window's own
 * CV into the editor's CV table and builds the window for CV40 or CV41. It then checks which of
 * the nine position buttons are enabled or checked, the captions and labels, and what the buttons
 * or the modal opener leave in ctx.results. Texts read "M<n>" and "C<n>", so expected strings name
 * text numbers, and ScriptedUi answers each question box in turn.
 */
#include "link/korrektur_dialog.h"
#include "link/link_fixture_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class Korrektur : public LinkTest
{
  protected:
    // Fills column 2 of the rows for CV39 and the CV under test. `cv` defaults to 40, so the
    // Korrektur40 cases pass only the two values.
    void values(const char* cv39, const char* own, int cv = 40)
    {
        ctx.editor.cv_tabelle(39, 2) = cv39;
        ctx.editor.cv_tabelle(cv, 2) = own;
    }
    // Indexes come out in ascending order, so comparing with a QList checks both which buttons are
    // enabled and that no others are.
    static QList<int> enabled(const KorrekturDialog& d)
    {
        QList<int> on;
        for (int i = 0; i < 9; ++i) {
            if (d.Option1[i]->isEnabled())
                on << i;
        }
        return on;
    }
    // -1 means no button is preselected.
    static int checked(const KorrekturDialog& d)
    {
        for (int i = 0; i < 9; ++i) {
            if (d.Option1[i]->isChecked())
                return i;
        }
        return -1;
    }
};

// Example: CV39 "4" with CV40 "3" enables the four-way buttons 5 to 8 but checks none, because 3
// is none of 16, 32, 64 or 128. An empty CV40 checks none either. CV39 "5" enables nothing.
TEST_F(Korrektur, OffersThePositionsOfTheTurnoutType)
{
    const struct
    {
        const char *cv39, *cv40;
        QList<int> enabled;
        int checked;
        const char* label1;
    } cases[] = {
        {"2", "1", {0, 1}, 1, "CV39 C400"},         {"2", "0", {0, 1}, 0, "CV39 C400"},
        {"3", "4", {2, 3, 4}, 3, "CV39 C401"},      {"4", "3", {5, 6, 7, 8}, -1, "CV39 C402"},
        {"4", "128", {5, 6, 7, 8}, 8, "CV39 C402"}, {"5", "16", {}, -1, "CV39 = 5"},
        {"4", "", {5, 6, 7, 8}, -1, "CV39 C402"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cv39) + "/" + c.cv40);
        values(c.cv39, c.cv40);
        KorrekturDialog d(ctx, haupt, 40);
        EXPECT_EQ(enabled(d), c.enabled);
        EXPECT_EQ(checked(d), c.checked);
        EXPECT_EQ(d.Label1->text(), c.label1);
    }
}

// Without a turnout type the window offers nothing and names the two values; it never shows a
// stand-in text of its own.
TEST_F(Korrektur, WithoutATurnoutTypeTheLabelsShowTheValues)
{
    values("5", "16", 41);
    KorrekturDialog d(ctx, haupt, 41);
    EXPECT_EQ(d.windowTitle(), "C405");
    EXPECT_EQ(d.Label1->text(), "CV39 = 5");
    EXPECT_EQ(d.Label2->text(), "CV41 = 16");
    EXPECT_EQ(d.Command1->text(), "C415");
}

TEST_F(Korrektur, ConfirmedChoiceIsTheResult)
{
    values("2", "1");
    ctx.results.korrektur_cv40 = 99;
    KorrekturDialog d(ctx, haupt, 40);
    EXPECT_EQ(d.windowTitle(), "C399");
    EXPECT_EQ(d.Option1[1]->text(), "C389");
    d.Command1_Click();
    EXPECT_EQ(ctx.results.korrektur_cv40, 1);
    EXPECT_TRUE(ctx.results.korrektur_ok);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Korrektur, NothingChosenForAThreeWayTurnoutAsksFirst)
{
    values("3", "4");
    // Entry 40 carries a pending value, shown as "[8]" after the value.
    haupt.list = QStringList(45, QStringLiteral("CV = 0"));
    haupt.list[40] = QStringLiteral("CV40 = 4          [8]");
    KorrekturDialog d(ctx, haupt, 40);
    EXPECT_EQ(haupt.listIndex, 40);
    EXPECT_EQ(checked(d), -1) << "a pending value: no preselection";

    // No keeps the window open and sets no result. The question is messages 186 and 187 joined by
    // CRLF.
    ui.answerMessage(Answer::No, "M186\r\nM187");
    d.Command1_Click();
    EXPECT_FALSE(ctx.results.korrektur_ok);
    EXPECT_EQ(d.result(), 0) << "still open";
    EXPECT_EQ(ui.lastRequest().defaultAnswer, Answer::No);

    // Yes gives up the choice: the window is rejected and marked as cancelled.
    ui.answerMessage(Answer::Yes);
    d.Command1_Click();
    EXPECT_TRUE(ctx.results.dialog_abgebrochen);
    EXPECT_FALSE(ctx.results.korrektur_ok);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// For a three-way turnout the window highlights the CV's own line of the main list, wherever the
// list holds it, and only a value pending on that line leaves the choice open. The module's list
// has CV40 at entry 20 and CV60 at entry 40.
TEST_F(Korrektur, AThreeWayTurnoutLooksAtTheCvsOwnLine)
{
    const struct
    {
        int cv, pendingOn, line, checked;
    } cases[] = {{40, 40, 20, -1}, {40, 60, 20, 3}, {41, 41, 21, -1}, {41, 61, 21, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cv) + " pending on " + std::to_string(c.pendingOn));
        values("3", "4", c.cv);
        haupt.list.clear();
        for (int cv = 20; cv <= 80; ++cv)
            haupt.list << QStringLiteral("CV%1 = 4").arg(cv) + (cv == c.pendingOn ? "          [8]" : "");
        KorrekturDialog d(ctx, haupt, c.cv);
        EXPECT_EQ(haupt.listIndex, c.line);
        EXPECT_EQ(checked(d), c.checked);
    }
}

// No answer is scripted, so any question box would fail the test.
TEST_F(Korrektur, TurnoutTypeOneConfirmsZeroWithoutAsking)
{
    values("1", "0");
    KorrekturDialog d(ctx, haupt, 40);
    d.Command1_Click();
    EXPECT_TRUE(ctx.results.korrektur_ok);
    EXPECT_EQ(ctx.results.korrektur_cv40, 0);
}

TEST_F(Korrektur, ResetPositionWindowUsesItsOwnCvAndTexts)
{
    // Value 32 preselects button 6, the second four-way position.
    values("4", "32", 41);
    ctx.results.korrektur_cv40 = 16;
    KorrekturDialog d(ctx, haupt, 41);
    EXPECT_EQ(d.objectName(), "Korrektur41");
    EXPECT_EQ(d.Label1->text(), "CV39 = C420");
    EXPECT_EQ(d.Label2->text(), "CV41 = 32");
    EXPECT_EQ(d.Option1[6]->text(), "C412");
    EXPECT_EQ(checked(d), 6);
    d.Option1[5]->setChecked(true);
    d.Command1_Click();
    EXPECT_EQ(ctx.results.korrektur_cv41, 16);
    EXPECT_EQ(ctx.results.korrektur_cv40, 16);
}

TEST_F(Korrektur, OpenerShowsModallyAndCancelLeavesNoResult)
{
    values("2", "1");
    // Preset true, so the test shows that cancelling clears it.
    ctx.results.korrektur_ok = true; // left over from an earlier showing
    // The callback gets the window once it is shown modally, cancels it and hands back its result.
    ui.onModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Korrektur40");
        static_cast<KorrekturDialog&>(dialog).Command2_Click();
        return dialog.result();
    });
    zeige_korrektur40(ctx, haupt);
    EXPECT_FALSE(ctx.results.korrektur_ok);
    EXPECT_TRUE(ctx.results.dialog_abgebrochen);
}

} // namespace
