/*
 * Runs runCurve with typed answers queued in the test's ui, and one Ok queued for each expected
 * refusal. It then compares the messages shown, whether the generator completed, and the positions
 * and values its outcome hands to the editor. The fixture puts the scale top at 180, the opening
 * steps at 20 and 150, and the decoder's steps at 30 and 150.
 */
#include "dialogs/driving/curve_generators.h"
#include "dialogs/driving/driving_test_support.h"

namespace {

class CurveGeneratorsTest : public DrivingTest
{
  protected:
    CurveOutcome run(Curve curve, const QStringList& answers)
    {
        // The answers are queued before the generator runs, in the order its input boxes ask for
        // them.
        for (const QString& answer : answers)
            ui.answerInput(answer);
        return runCurve(ctx, curve, inputs);
    }

    CurveInputs inputs{180, 20, 150, 30, 150, false};
};

TEST_F(CurveGeneratorsTest, EntriesAreAskedAgainUntilTheyPassTheirBounds)
{
    // Some refusal texts end the number's line with a space and a line break before the text that
    // follows.
    const QString twoLines = QStringLiteral(" \r\n");
    const struct
    {
        Curve curve;
        QStringList answers;
        QStringList refusals;
        // False where the last answer is empty, since an empty answer ends the generator.
        bool completed;
    } cases[] = {
        {Curve::Steps1And28, {"3", "180"}, {}, true},
        {Curve::Steps1And28, {"2.9", "151.5", "180"}, {"T260"}, true},
        {Curve::Steps1And28, {"152", ""}, {"T258 180 T259"}, false},
        {Curve::Steps1And28,
         {"20", "181", "48", ""},
         {"T258 180 T261", "T262 20" + twoLines + "T263"},
         false},
        {Curve::Log, {"abc", "20", "48.5"}, {}, true},
        {Curve::FromStep1, {"122", "121"}, {"T258 150 T268"}, true},
        {Curve::FromStep28, {"48", "49"}, {"T262 20" + twoLines + "T263"}, true},
        {Curve::Steps1_14_28, {"20", "35", "160"}, {}, true},
        {Curve::Steps1_14_28, {"20", "34.5", "165", ""}, {"T262 34 T261", "T258 165 T261"}, false},
        {Curve::Steps1_14_28, {"20", "60", "74", "75"}, {"T262 74 T261\r\n\r\n"}, true},
    };
    for (const auto& c : cases) {
        ui.messages.clear();
        // Each Ok acknowledges one refusal message, so a generator that refuses a different number
        // of times shows up in the message list and in allUsed.
        for (int i = 0; i < c.refusals.size(); ++i)
            ui.answerMessage(Answer::Ok);
        const CurveOutcome out = run(c.curve, c.answers);
        EXPECT_EQ(ui.messages, c.refusals) << c.answers.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(out.completed, c.completed) << c.answers.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(ui.allUsed());
    }
}

TEST_F(CurveGeneratorsTest, ThreePointsAskForStep1Step14AndStep28)
{
    EXPECT_TRUE(run(Curve::Steps1_14_28, {"20", "35", "160"}).completed);
    EXPECT_EQ(ui.prompts, (QStringList{text(271), text(270), text(267)}));
}

TEST_F(CurveGeneratorsTest, TheirOutcomesTellTheEditorWhatToSet)
{
    CurveOutcome out = run(Curve::FromStep1, {"30.0"});
    EXPECT_EQ(out.positions[0], 30.0f);
    // Step 28 stays at 150, which the fixture gives as both the opening step and the decoder's
    // step 28.
    EXPECT_EQ(out.positions[27], 150.0f);
    EXPECT_EQ(out.lastWorkingValue, 150);
    EXPECT_EQ(out.valueText, QStringLiteral("30.0")) << "the entry as typed";
    EXPECT_EQ(out.code, 2);

    out = run(Curve::Expo, {"20", "160"});
    EXPECT_TRUE(out.expoCurve);
    EXPECT_FALSE(out.setsWorkingValues);
    EXPECT_EQ(out.code, 6);

    // In the speed-value editor the standard table runs from 10 to 80, below the fixture's top of
    // 180.
    inputs.speedValues = true;
    out = runCurve(ctx, Curve::Standard, inputs);
    EXPECT_EQ(out.positions[0], 10.0f);
    EXPECT_EQ(out.lastWorkingValue, 80);
    EXPECT_EQ(out.valueText, QStringLiteral("10"));
}

// The question names what each answer starts from; the raise then goes from zero to its limit.
TEST_F(CurveGeneratorsTest, TheRaisedTableTellsItsStartAndTakesRaisesFromZeroToItsLimit)
{
    ui.answerMessage(Answer::No, QStringLiteral("T269\r\nT760 30 \u2013 150\r\nT761 45 \u2013 180"));
    // These two Ok answers acknowledge the refusals of 69 and of -1.
    ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    CurveOutcome out = run(Curve::Raised, {"69", "-1", ""});
    // mid(1) skips the opening question, so only the two refusals are compared.
    EXPECT_EQ(ui.messages.mid(1), (QStringList{"T264 68 T261", "T262 0 T261"}));
    EXPECT_FALSE(out.completed);

    // The limit itself is taken: with the top at 180 a raise of 68 runs by 2 from 45 to 95.
    ui.answerMessage(Answer::No, text(269));
    out = run(Curve::Raised, {"68"});
    ASSERT_TRUE(out.completed);
    EXPECT_EQ(out.positions[1], 47.0f);
    EXPECT_EQ(out.positions[25], 95.0f);
    // Step 27 lies halfway between step 26 and the top: (95 + 180) / 2 = 137.5.
    EXPECT_EQ(out.positions[26], 137.5f);
    EXPECT_EQ(out.positions[27], 180.0f);

    // Yes takes the first range the question names, the decoder's 30 to 150, instead of 45 to the
    // top of 180.
    ui.answerMessage(Answer::Yes, text(269));
    out = run(Curve::Raised, {"10"});
    ASSERT_TRUE(out.completed);
    EXPECT_EQ(out.positions[0], 30.0f);
    EXPECT_EQ(out.positions[26], 140.0f);
    EXPECT_EQ(out.lastWorkingValue, 150);
    EXPECT_EQ(out.valueText, QStringLiteral("30"));
    EXPECT_EQ(out.code, 1);
}

} // namespace
