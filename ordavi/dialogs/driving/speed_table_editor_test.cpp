/*
 * Runs the speed-table editor against a decoder whose step table and CVs 70 to 97 hold 10, 15, …,
 * 145, and a main list that the tests fill themselves. Replies to dialogs are queued on the ui
 * fixture before the call that asks for them. The tests cover the scale, where squares are placed,
 * read-back tables from a RAM buffer, dragging and typing, and take-over into the main list and CV
 * table. They also cover the generators, reset, cancel and the speed-value editor with its own
 * table.
 */
#include "app/decoder_version.h"
#include "dialogs/driving/driving_test_support.h"
#include "dialogs/driving/speed_table_editor.h"
#include "tests/support/list_ends.h"

namespace {

// A decoder read with a speed table 10, 15, ..., 145 and its main list in one of the two layouts.
class SpeedTableEditorTest : public DrivingTest
{
  protected:
    // Step k lives in CV 98 − k, so step 1 is CV97 and step 28 is CV70. Version 298 selects the
    // 168 scale top.
    SpeedTableEditorTest()
    {
        for (int step = 1; step <= 28; ++step) {
            ctx.editor.fahrstufen_werte[step] = 5 + 5 * step;
            ctx.editor.cv_tabelle(98 - step, 2) = QString::number(5 + 5 * step);
        }
        setDecoderVersion(ctx, 298);
    }

    // Step lines as the image decoders write them, then the CV lines; with `heading` the table's
    // heading line stands first.
    void listLines(bool heading)
    {
        // A heading line shifts every step line down by one; the take-over test makes up for this
        // with `first`.
        if (heading)
            haupt.lines << text(574) + QStringLiteral(":");
        // The width of 3 pads the step number, so the lines read "Fahrstufe  1" through "Fahrstufe
        // 28".
        for (int step = 1; step <= 28; ++step)
            haupt.lines << QStringLiteral("Fahrstufe%1 = %2").arg(step, 3).arg(5 + 5 * step);
        for (int cv = 70; cv <= 97; ++cv)
            haupt.lines << QStringLiteral("CV%1 = %2").arg(cv).arg(ctx.editor.cv_tabelle(cv, 2));
    }

    // Tests that need another table source, a fresh opening or the speed-value kind build their
    // own editor beside this one.
    SpeedTableEditor editor{ctx, haupt, session, TableKind::Steps};
};

TEST_F(SpeedTableEditorTest, TheScaleTopFollowsTheMemoryLayout)
{
    // The labels run from 168 down by 10 to 8, which gives 17 of them. With version 299 they run
    // from 180 down to 0, which gives 19.
    editor.load();
    EXPECT_EQ(editor.scaleTop(), 168);
    EXPECT_EQ(editor.scaleLabels().size(), 17);
    EXPECT_EQ(firstOf(editor.scaleLabels()), 168);
    EXPECT_EQ(lastOf(editor.scaleLabels()), 8);

    setDecoderVersion(ctx, 299);
    editor.drawScale();
    EXPECT_EQ(editor.scaleTop(), 180);
    EXPECT_EQ(editor.scaleLabels().size(), 19);
    EXPECT_EQ(lastOf(editor.scaleLabels()), 0);
}

TEST_F(SpeedTableEditorTest, SquaresArePlacedTwoAboveTheValuesReadWithoutALimit)
{
    // Squares sit 2 above the read value with no cap, so 0 gives 2, 15 gives 17 and 250 gives 252.
    // The value box shows the value itself, not the square's height.
    ctx.editor.fahrstufen_werte[1] = 0;
    ctx.editor.fahrstufen_werte[28] = 250;
    editor.load();
    EXPECT_EQ(editor.squareTop(0), 2.0f);
    EXPECT_EQ(editor.squareTop(1), 17.0f);
    EXPECT_EQ(editor.squareTop(27), 252.0f);
    EXPECT_EQ(editor.valueText(), QStringLiteral("0"));
    EXPECT_EQ(editor.chosenStep(), 0);
    EXPECT_EQ(editor.description(), captionText(ctx, 250));
    EXPECT_TRUE(ctx.editor.fahrstufen_offen);
}

TEST_F(SpeedTableEditorTest, ReadBackTablesShowTheirBytesCappedAtTheTop)
{
    // Each RAM byte holds its own position, so a square's height tells which byte the step was
    // read from. Byte 55 is raised to 200 to reach the cap.
    QByteArray ram(225, '\0');
    for (int position = 1; position <= 225; ++position)
        ram[position - 1] = char(position);
    ram[55 - 1] = char(200);
    ctx.link.ram_puffer = ram;
    // 135 & 127 = 7, the amount the chooser adds beside table 1.
    ctx.editor.cv_tabelle(163, 2) = QStringLiteral("135");
    session.tabellen_quelle = 1;
    editor.load();
    EXPECT_TRUE(editor.readBack());
    EXPECT_EQ(editor.squareTop(0), 168.0f) << "byte 55 holds 200";
    EXPECT_EQ(editor.squareTop(27), 1.0f) << "step 28 of table 1 is byte 1";
    EXPECT_EQ(editor.valueText(), QStringLiteral("200"));
    // The chooser adds the low seven bits of CV163 to the programmable value.
    editor.chooseStep(1);
    // Step 2's opening value is 15, and the low seven bits of CV163 add 7.
    EXPECT_EQ(editor.valueText(), QString::number(7 + 15));
    // Nothing moves a square by dragging here.
    EXPECT_FALSE(editor.pressSquare(3));
    editor.dragOver(3, 50);
    // In read-back mode dragOver is ignored. Step 4 of table 1 reads byte 55 − 2·3 = 49.
    EXPECT_EQ(editor.squareTop(3), 49.0f) << "step 4 of table 1 is byte 49";

    SpeedTableEditor table2(ctx, haupt, session, TableKind::Steps);
    session.tabellen_quelle = 2;
    table2.load();
    // Table 2 starts at byte 56 + 55 = 111, and its step 28 is byte 111 − 54 = 57.
    EXPECT_EQ(table2.squareTop(0), 111.0f);
    EXPECT_EQ(table2.squareTop(27), 57.0f);
}

TEST_F(SpeedTableEditorTest, DraggingStoresRoundedValuesWithinTheScale)
{
    // Version 299 sets the top to 180, so a drag accepts heights up to 181.
    setDecoderVersion(ctx, 299);
    editor.load();
    const struct
    {
        double y;
        int working;
        const char* box;
    } cases[] = {
        {100.5, 100, "100"}, {101.5, 102, "102"}, {26.6, 27, "27"}, {180.7, 181, "181"}, {3, 3, "3"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(editor.pressSquare(4));
        editor.dragOver(4, c.y);
        editor.drop(4, c.y);
        EXPECT_EQ(editor.squareTop(4), float(c.y));
        EXPECT_EQ(editor.workingValue(5), c.working) << c.y;
        EXPECT_EQ(editor.valueText(), QLatin1String(c.box)) << c.y;
        EXPECT_TRUE(editor.isChanged(5));
    }
    // Both heights fall outside 3 to 181, so the square stays at 3 from the last case above.
    for (const double outside : {2.9, 181.1}) {
        editor.dragOver(4, outside);
        editor.drop(4, outside);
        EXPECT_EQ(editor.squareTop(4), 3.0f) << outside;
    }
}

// A square chosen again after a drag or a typed value shows the value the take-over writes, and a
// click that drags nothing moves nothing.
TEST_F(SpeedTableEditorTest, AChangedStepShowsItsTakeOverValueAndAClickMovesNothing)
{
    editor.load();
    const float untouched = *editor.squareTop(6);
    // A press followed by a drop without a drag leaves the square and its changed flag alone.
    editor.pressSquare(6);
    editor.drop(6, 90.0);
    EXPECT_EQ(editor.squareTop(6), untouched);
    EXPECT_FALSE(editor.isChanged(7));

    editor.pressSquare(4);
    editor.dragOver(4, 68.6);
    editor.drop(4, 68.6);
    editor.chooseStep(0);
    // A new press clears the drag mark, so the drop at 40 that follows does nothing. The box shows
    // 69 because step 5 was changed.
    editor.pressSquare(4);
    EXPECT_EQ(editor.valueText(), QStringLiteral("69"));
    editor.drop(4, 40.0);
    EXPECT_EQ(editor.squareTop(4), 68.6f);

    // A typed 26.6 keeps only its whole part, 26, which the box shows again when step 10 is chosen
    // once more.
    editor.chooseStep(9);
    editor.changeValueText(QStringLiteral("26.6"));
    editor.enterValue();
    editor.chooseStep(0);
    editor.chooseStep(9);
    EXPECT_EQ(editor.valueText(), QStringLiteral("26"));

    // Step 5 is written as its rounded height, 68.6 giving 69, and step 10 is written as the typed
    // 26.
    editor.takeOver();
    EXPECT_EQ(ctx.editor.fahrstufen_werte[5], 69);
    EXPECT_EQ(ctx.editor.fahrstufen_werte[10], 26);
}

TEST_F(SpeedTableEditorTest, TypedValuesAreLimitedToTheScaleAndMoveTheChosenSquareOnEnter)
{
    editor.load();
    editor.chooseStep(4);
    // 500 is above the top of 168, so the box is set to 168.
    editor.changeValueText(QStringLiteral("500"));
    EXPECT_EQ(editor.valueText(), QStringLiteral("168"));

    editor.changeValueText(QStringLiteral("2"));
    // The warning for a value below 3 is answered in advance. Its square stays at 30 + 2 and the
    // step stays unchanged.
    ui.answerMessage(Answer::Ok, text(265));
    editor.enterValue();
    EXPECT_EQ(ui.lastRequest().title, text(266));
    EXPECT_EQ(ui.lastRequest().icon, Icon::Warning);
    EXPECT_EQ(editor.squareTop(4), 32.0f);
    EXPECT_FALSE(editor.isChanged(5));

    editor.changeValueText(QStringLiteral("45.7"));
    editor.enterValue();
    EXPECT_EQ(editor.squareTop(4), 45.0f) << "the fraction is cut";
    EXPECT_EQ(editor.valueText(), QStringLiteral("45")) << "the box shows the value the square takes";
    EXPECT_TRUE(editor.isChanged(5));
    // Step 5 was read as 30, and entering a value changes only the square and the changed flag,
    // not the working value.
    EXPECT_EQ(editor.workingValue(5), 30) << "typing leaves the working value";
    editor.chooseStep(4);
    EXPECT_EQ(editor.valueText(), QStringLiteral("45")) << "a changed step shows what the take-over writes";

    // Text that is no number is no value: neither limited nor entered.
    editor.changeValueText(QStringLiteral("abc"));
    editor.enterValue();
    EXPECT_EQ(editor.valueText(), QStringLiteral("abc"));
}

TEST_F(SpeedTableEditorTest, TakeOverRewritesStepAndCvLinesInBothLayouts)
{
    // The same take-over runs once with a heading line and once without, and the table is restored
    // at the end of each pass.
    for (const bool heading : {true, false}) {
        haupt.lines.clear();
        listLines(heading);
        const int first = heading ? 1 : 0;
        // Step 5 carries a pending-value marker of a list read.
        haupt.lines[first + 4] += QStringLiteral("         [95]");
        SpeedTableEditor e(ctx, haupt, session, TableKind::Steps);
        e.load();
        e.pressSquare(0);
        // dragOver alone marks a step as changed, without a drop. Step 28 at 150.5 rounds to the
        // even 150. Steps 1, 5 and 28 map to CV97, CV93 and CV70.
        e.dragOver(0, 95);
        e.pressSquare(4);
        e.dragOver(4, 7);
        e.pressSquare(27);
        e.dragOver(27, 150.5);
        e.takeOver();

        EXPECT_EQ(haupt.lines[first], QStringLiteral("Fahrstufe  1 = 95"));
        EXPECT_EQ(haupt.lines[first + 4], QStringLiteral("Fahrstufe  5 = 7"));
        EXPECT_EQ(haupt.lines[first + 27], QStringLiteral("Fahrstufe 28 = 150"));
        EXPECT_TRUE(haupt.lines.contains(QStringLiteral("CV97 = 95")));
        EXPECT_TRUE(haupt.lines.contains(QStringLiteral("CV93 = 7")));
        EXPECT_TRUE(haupt.lines.contains(QStringLiteral("CV70 = 150")));
        EXPECT_EQ(haupt.selected, 0);
        EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), QStringLiteral("95"));
        EXPECT_EQ(ctx.editor.cv_tabelle(70, 2), QStringLiteral("150"));
        EXPECT_EQ(ctx.editor.fahrstufen_werte[5], 7);
        EXPECT_EQ(ctx.editor.fahrstufen_werte[2], 15) << "an unmarked step stays";
        EXPECT_TRUE(ctx.editor.cv_tabelle(97, 15).isEmpty()) << "nothing becomes pending";
        EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen);
        EXPECT_FALSE(ctx.editor.fahrstufen_offen);
        // The fixture's decoder type is below 80, so the write button gets caption 248.
        EXPECT_EQ(haupt.captions.value(MainControl::Einzelne_speichern), captionText(ctx, 248));
        for (int step = 1; step <= 28; ++step) {
            ctx.editor.fahrstufen_werte[step] = 5 + 5 * step;
            ctx.editor.cv_tabelle(98 - step, 2) = QString::number(5 + 5 * step);
        }
    }
}

TEST_F(SpeedTableEditorTest, TakeOverWithoutChangesLeavesListAndFlag)
{
    listLines(true);
    const QStringList before = haupt.lines;
    // Type 80 selects caption 249. With no changed step, take-over leaves the list alone and still
    // closes.
    ctx.decoder.decoder_typ = 80;
    editor.load();
    editor.takeOver();
    EXPECT_EQ(haupt.lines, before);
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_EQ(haupt.captions.value(MainControl::Einzelne_speichern), captionText(ctx, 249));
}

TEST_F(SpeedTableEditorTest, AStandardTableIsTakenOverWithItsWorkingValues)
{
    listLines(false);
    // On the 180 scale the standard table runs 45, 50, …, 180 as in the curve tests. Because that
    // generator picks the first step, step 7 loses the choice.
    setDecoderVersion(ctx, 299);
    editor.load();
    editor.chooseStep(6);
    editor.generate(Curve::Standard);
    EXPECT_EQ(editor.description(), text(303));
    EXPECT_EQ(editor.chosenStep(), 0);
    EXPECT_EQ(editor.valueText(), QStringLiteral("45"));
    EXPECT_EQ(session.generator_typ, 1);
    EXPECT_TRUE(ctx.editor.fahrstufen_neu);
    editor.chooseStep(1);
    EXPECT_EQ(editor.valueText(), QStringLiteral("50")) << "after a generator, the working values";
    editor.takeOver();
    // Without a heading, index 27 is step 28, and step 2 lands in CV96.
    EXPECT_EQ(haupt.lines.value(27), QStringLiteral("Fahrstufe 28 = 180"));
    EXPECT_EQ(ctx.editor.cv_tabelle(96, 2), QStringLiteral("50"));

    // The next opening chooses by the working values, which start as the values taken over.
    SpeedTableEditor next(ctx, haupt, session, TableKind::Steps);
    // The new editor starts with nothing changed, and the dragged step shows its rounded height of
    // 77.
    next.load();
    next.pressSquare(2);
    next.dragOver(2, 77);
    next.chooseStep(2);
    EXPECT_EQ(next.valueText(), QStringLiteral("77"));
    next.cancel();
    EXPECT_EQ(session.generator_typ, 0);
}

TEST_F(SpeedTableEditorTest, CurvesTakeOverEveryStepUnlessReset)
{
    listLines(false);
    // The two inputs answer the curve's questions for the first and last step. The log curve puts
    // step 1 at 22 but leaves the working values and changed flags untouched.
    ui.answerInput(QStringLiteral("20")).answerInput(QStringLiteral("160"));
    editor.load();
    editor.generate(Curve::Log);
    EXPECT_EQ(editor.squareTop(0), 22.0f);
    EXPECT_EQ(editor.workingValue(1), 10) << "the curves leave the working values";
    EXPECT_FALSE(editor.isChanged(1));
    EXPECT_EQ(session.generator_typ, 5);

    // Reset puts step 1 back at 10 + 2 and drops the curve flags, so the take-over finds nothing
    // changed.
    editor.reset();
    EXPECT_EQ(editor.squareTop(0), 12.0f);
    EXPECT_EQ(editor.valueText(), QStringLiteral("10"));
    editor.takeOver();
    EXPECT_EQ(haupt.lines.value(0), QStringLiteral("Fahrstufe  1 = 10"))
        << "reset drops the curve's whole-table rule";
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);

    ui.answerInput(QStringLiteral("20")).answerInput(QStringLiteral("160"));
    SpeedTableEditor expo(ctx, haupt, session, TableKind::Steps);
    expo.load();
    // The expo curve from 20 to 160 gives 20, 38, …, 158, and with it every step is taken over.
    expo.generate(Curve::Expo);
    expo.takeOver();
    EXPECT_EQ(haupt.lines.value(0), QStringLiteral("Fahrstufe  1 = 20"));
    EXPECT_EQ(haupt.lines.value(1), QStringLiteral("Fahrstufe  2 = 38"));
    EXPECT_EQ(ctx.editor.cv_tabelle(70, 2), QStringLiteral("158"));
}

// A generator that leaves the chosen step shows that step's new value, the one the take-over writes,
// in the value box at once and when the step is chosen again.
TEST_F(SpeedTableEditorTest, TheValueBoxShowsTheChosenStepsValueAfterACurve)
{
    listLines(false);
    editor.load();
    editor.chooseStep(4);
    ui.answerInput(QStringLiteral("160"));
    // This generator leaves step 5 chosen and shows its new value.
    editor.generate(Curve::FromStep28);
    EXPECT_EQ(editor.chosenStep(), 4);
    EXPECT_EQ(editor.valueText(), QStringLiteral("32")) << "10 + 4 x 150 / 27";

    editor.chooseStep(1);
    ui.answerInput(QStringLiteral("20")).answerInput(QStringLiteral("160"));
    editor.generate(Curve::Expo);
    EXPECT_EQ(editor.valueText(), QStringLiteral("38"));
    editor.chooseStep(0);
    editor.chooseStep(1);
    EXPECT_EQ(editor.valueText(), QStringLiteral("38"));
    editor.takeOver();
    EXPECT_EQ(haupt.lines.value(1), QStringLiteral("Fahrstufe  2 = 38"));
}

// Cancelling a generator at any of its questions leaves every square and step as it was.
TEST_F(SpeedTableEditorTest, ACancelledGeneratorMovesNoSquare)
{
    listLines(false);
    editor.load();
    for (const int answer : {Answer::Yes, Answer::No}) {
        // The raise question is answered Yes or No, and the empty input that follows ends the
        // generator before any square moves.
        ui.answerMessage(answer, text(269)).answerInput(QString());
        editor.generate(Curve::Raised);
        EXPECT_EQ(editor.squareTop(0), 12.0f) << answer;
        EXPECT_FALSE(editor.isChanged(1)) << answer;
    }
    editor.takeOver();
    EXPECT_EQ(haupt.lines.value(0), QStringLiteral("Fahrstufe  1 = 10"));
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
}

TEST_F(SpeedTableEditorTest, TheSpeedValueEditorHasItsOwnTableAndScale)
{
    // The speed values are 3 × step, so step 1's square sits at 3 + 2 = 5. The labels from 120
    // down to 0 number 13.
    for (int step = 1; step <= 28; ++step)
        ctx.decoding.fahrstufen_f5[step] = 3 * step;
    haupt.lines.clear();
    for (int step = 1; step <= 28; ++step)
        haupt.lines << QStringLiteral("Skaliert%1 = %2").arg(step, 3).arg(3 * step);
    haupt.lines << QStringLiteral("CV97 = 3");
    SpeedTableEditor speeds(ctx, haupt, session, TableKind::Speeds);
    speeds.load();
    EXPECT_EQ(speeds.scaleTop(), 120);
    EXPECT_EQ(speeds.viewTop(), 140);
    EXPECT_EQ(speeds.scaleLabels().size(), 13);
    EXPECT_EQ(speeds.squareTop(0), 5.0f);

    // The standard speed table runs from 10 to 80 and lowers the top to 80.
    speeds.generate(Curve::Standard);
    EXPECT_EQ(speeds.scaleTop(), 80);
    EXPECT_EQ(speeds.valueText(), QStringLiteral("10"));
    EXPECT_EQ(speeds.workingValue(28), 80);
    // Until the scale is drawn again, 80 is the top the entries meet.
    ui.answerInput(QStringLiteral("100"))
        .answerMessage(Answer::Ok, text(258) + QStringLiteral(" 80 ") + text(261));
    ui.answerInput(QString());
    speeds.generate(Curve::FromStep28);
    // Drawing again restores the top of 120.
    speeds.drawScale();
    EXPECT_EQ(speeds.scaleTop(), 120);

    // The speed values go into fahrstufen_f5 and the list's Skaliert and CV97 lines, while the
    // step table is left as it was.
    speeds.takeOver();
    EXPECT_EQ(haupt.lines.value(0), QStringLiteral("Skaliert  1 = 10"));
    EXPECT_EQ(haupt.lines.value(28), QStringLiteral("CV97 = 10"));
    EXPECT_EQ(ctx.decoding.fahrstufen_f5[1], 10);
    EXPECT_EQ(ctx.editor.fahrstufen_werte[1], 10) << "the step table stays as it was";
}

} // namespace
