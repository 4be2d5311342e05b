/*
 * Tests applyFamilyRules through a fake editor that records what the rules do to the value box,
 * how often they refuse and whether they ask for the access code. A table of cases runs as a
 * parameterized suite. Each case gives the family, sublevel, firmware, CV, permitted-values text
 * and typed value, and checks three results: the returned RuleEnd, the box text afterwards and the
 * refusal count. Every case starts from current value "5" and the wrong code "1234", so a reverted
 * box reads "5". A separate test answers the right code for a vehicle decoder's CV22 and follows
 * it into the range check.
 */
#include "main/value_rules.h"

#include <gtest/gtest.h>

namespace {
// setValueText only stores the text and runs no input rules, so the box afterwards is exactly the
// last text a rule set.
struct FakeEditor : RuleEditor
{
    QString value;
    // The decoder's value that refuseAndRevert and the CV22 rules put back into the box.
    QString current;
    // The answer askAccessCode gives; an empty text would stand for a cancelled prompt.
    QString code;
    // refuse and refuseWithReason both count here, so the cases cannot tell the CV22 refusal with
    // its reason from a plain one.
    int refusals = 0;
    bool askedForCode = false;

    QString valueText() const override { return value; }
    void setValueText(const QString& text) override { value = text; }
    QString currentValue() const override { return current; }
    void refuse() override { ++refusals; }
    void refuseWithReason(int) override { ++refusals; }
    QString askAccessCode() override
    {
        askedForCode = true;
        return code;
    }
};

// One row of the suite; family becomes decoder_typ, and cv serves as both the rule's CV and the
// chooser's CV.
struct RuleCase
{
    const char* what;
    int family;
    int sublevel;
    int firmware;
    int cv;
    const char* permitted;
    const char* typed;
    RuleEnd end;
    // The expected text of the value box after the rules ran: the typed value, a clamped bound,
    // "0", or "5" after a revert.
    const char* box; // the value box afterwards
    // How many refusals the rules must report, counting both kinds.
    int refusals;
};

// A permitted-values text shared by the receiver's bit-list cases. The cases admit 1 and 129 and
// end 3 and 8 with Halt, the box reverted to "5".
const char* kBitList = "0 / 1 / 2 / 4 + 8 + 16 oder 128";

// current value is "5" in every case; the access code answered is the wrong "1234".
const RuleCase kCases[] = {
    {"slash single value", 5, 3, 0, 19, "0 / 1 / 4 - 7", "1", RuleEnd::Continue, "1", 0},
    {"slash range piece", 5, 3, 0, 19, "0 / 1 / 4 - 7", "6", RuleEnd::Continue, "6", 0},
    {"slash refuses and reverts", 5, 3, 0, 19, "0 / 1 / 4 - 7", "2", RuleEnd::Continue, "5", 1},
    {"slash compares texts", 5, 3, 0, 57, "7 / 8", "07", RuleEnd::Continue, "5", 1},
    {"slash of ten pieces", 5, 3, 0, 60, "0 / 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 / 9", "9", RuleEnd::Continue, "9",
     0},
    {"slash of eleven pieces admits nothing", 5, 3, 0, 60, "0 / 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 / 9 / 10", "0",
     RuleEnd::Continue, "5", 1},
    {"comma single value", 5, 3, 0, 58, "0, 1, 2 und 10 - 255", "2", RuleEnd::Continue, "2", 0},
    {"comma range", 5, 3, 0, 58, "0, 1, 2 und 10 - 255", "10", RuleEnd::Continue, "10", 0},
    {"comma gap", 5, 3, 0, 58, "0, 1, 2 und 10 - 255", "5", RuleEnd::Continue, "5", 1},
    {"cv62 own piece", 5, 3, 0, 62, "0 / 1 / 2 / 3", "3", RuleEnd::Continue, "3", 0},
    {"cv62 fixed value", 5, 3, 0, 62, "0 / 1 / 2 / 3", "192", RuleEnd::Continue, "192", 0},
    {"cv62 other value", 5, 3, 0, 62, "0 / 1 / 2 / 3", "4", RuleEnd::Continue, "5", 1},
    {"range inside", 5, 3, 0, 30, "1 - 127", "50", RuleEnd::Continue, "50", 0},
    {"range below clamps", 5, 3, 0, 30, "1 - 127", "0", RuleEnd::Halt, "1", 1},
    {"range above clamps", 5, 3, 0, 30, "0 - 127", "200", RuleEnd::Halt, "127", 1},
    {"oder range", 5, 3, 0, 30, "5 oder 9", "7", RuleEnd::Continue, "7", 0},
    {"oder range above", 5, 3, 0, 30, "5 oder 9", "10", RuleEnd::Halt, "9", 1},
    {"no bounds admit only 0", 5, 3, 0, 30, "Text", "3", RuleEnd::Halt, "0", 1},
    {"exactly 0 admits all", 5, 3, 0, 30, "0", "200", RuleEnd::Continue, "200", 0},
    {"cv25 fixed set", 5, 3, 0, 25, "0 - 255", "16", RuleEnd::Continue, "16", 0},
    {"cv25 outside fixed set", 5, 3, 0, 25, "0 - 255", "5", RuleEnd::Continue, "5", 1},
    {"cv25 with sublevel 4 takes the range", 5, 4, 0, 25, "0 - 255", "5", RuleEnd::Continue, "5", 0},
    {"cv161 bit 7 allowed", 7, 4, 3, 161, "0 - 127 und 128", "200", RuleEnd::Continue, "200", 0},
    {"cv161 bit 7 not allowed", 7, 4, 3, 161, "0 - 127 und 255", "200", RuleEnd::Continue, "5", 1},
    {"cv161 low bits", 7, 4, 3, 161, "0 - 127 und 255", "100", RuleEnd::Continue, "100", 0},
    {"cv161 short last part", 7, 4, 3, 161, "0 - 127 und 0", "100", RuleEnd::Continue, "5", 1},
    {"cv161 below sublevel 4 is a slash list", 7, 3, 3, 161, "0 / 1", "1", RuleEnd::Continue, "1", 0},
    {"cv176 with sublevel 4 is a slash list", 7, 4, 3, 176, "0 / 1", "2", RuleEnd::Continue, "5", 1},
    {"cv69 step", 5, 3, 0, 69, "0 - 100", "28", RuleEnd::Continue, "28", 0},
    {"cv69 hundred", 5, 3, 0, 69, "0 - 100", "100", RuleEnd::Continue, "100", 0},
    {"cv69 replaced by 0", 5, 3, 0, 69, "0 - 100", "50", RuleEnd::Continue, "0", 1},
    {"cv69 above 100 reverts", 5, 3, 0, 69, "0 - 100", "101", RuleEnd::Continue, "5", 1},
    // CV22 of an MV07 or MV08 refuses once and gives back the decoder's value, which stands; up to
    // firmware 1 it changes only to 0.
    {"cv22 mv07 firmware 1 takes 0", 7, 3, 1, 22, "0", "00", RuleEnd::Continue, "0", 0},
    {"cv22 mv07 firmware 1 refuses the battery bit", 7, 3, 1, 22, "0", "32", RuleEnd::Continue, "5", 1},
    {"cv22 mv07 firmware 1 keeps its value", 7, 3, 1, 22, "0", "05", RuleEnd::Continue, "5", 0},
    {"cv22 mv08 slash list", 8, 3, 3, 22, "0 / 4", "4", RuleEnd::Continue, "4", 0},
    {"cv22 mv08 refused once", 8, 3, 3, 22, "4 / 8 / 16", "9", RuleEnd::Continue, "5", 1},
    {"cv22 mv05 wrong code", 1, 3, 0, 22, "0 - 255", "9", RuleEnd::AccessDenied, "9", 0},
    {"family 81 takes vehicle rules", 81, 3, 0, 25, "0 - 255", "5", RuleEnd::Continue, "5", 1},
    {"trailer comma", 57, 3, 0, 58, "0, 1, 2 und 10 - 255", "5", RuleEnd::Continue, "5", 1},
    {"trailer cv62", 57, 3, 0, 62, "0 / 1 / 2 / 3", "160", RuleEnd::Continue, "160", 0},
    {"trailer slash", 57, 3, 0, 181, "0 / 2", "2", RuleEnd::Continue, "2", 0},
    {"trailer cv69", 57, 3, 0, 69, "0 - 100", "50", RuleEnd::Continue, "0", 1},
    {"trailer cv22 wrong code", 57, 3, 0, 22, "0 - 255", "9", RuleEnd::AccessDenied, "9", 0},
    {"receiver range", 80, 3, 0, 30, "0 - 20", "21", RuleEnd::Halt, "20", 1},
    {"receiver cv29 or-range", 80, 3, 0, 29, "0 / 1 + 2 oder 4", "32", RuleEnd::Continue, "32", 0},
    {"receiver cv29 above 32", 80, 3, 0, 29, "0 / 1 + 2 oder 4", "33", RuleEnd::Halt, "32", 1},
    {"receiver or-range behind plus", 80, 3, 0, 30, "0 + 10 oder 20", "15", RuleEnd::Continue, "15", 0},
    {"receiver slash list", 80, 3, 0, 30, "1 / 2 / 12", "12", RuleEnd::Continue, "12", 0},
    {"receiver slash list refuses", 80, 3, 0, 30, "1 / 2 / 12", "13", RuleEnd::Continue, "5", 1},
    {"receiver single number admits 0 only", 80, 3, 0, 30, "5", "5", RuleEnd::Halt, "0", 1},
    {"receiver cv22 keeps its value", 80, 3, 0, 22, "0 - 255", "9", RuleEnd::Continue, "5", 0},
    {"bit list single bit", 80, 3, 0, 120, kBitList, "1", RuleEnd::Continue, "1", 0},
    {"bit list bit with or-group", 80, 3, 0, 120, kBitList, "129", RuleEnd::Continue, "129", 0},
    {"bit list bit outside the sum", 80, 3, 0, 120, kBitList, "3", RuleEnd::Halt, "5", 1},
    {"bit list no alternative", 80, 3, 0, 120, kBitList, "8", RuleEnd::Halt, "5", 1},
    {"bit list addend", 80, 3, 0, 140, "0 / 1 / 2 / 4 + 8 + 16 oder 128", "17", RuleEnd::Continue, "17", 0},
    {"bit list two high bits", 80, 3, 0, 168, "0 / 1 / 2 / 32 + 64 oder 128", "96", RuleEnd::Halt, "5", 1},
    {"bit list without plus or oder", 80, 3, 0, 175, "1 / 2 / 4", "77", RuleEnd::Continue, "77", 0},
    // A number out of range makes the text malformed: what it stands in admits nothing.
    {"bit list addend out of range", 80, 3, 0, 120, "0 - 5 + -9999999999", "3", RuleEnd::Halt, "5", 1},
    {"bit list single value out of range", 80, 3, 0, 120, "9999999999 + 1", "1", RuleEnd::Halt, "5", 1},
    {"bit list or-group out of range", 80, 3, 0, 120, "0 / 1 + 99999 oder 4", "1", RuleEnd::Halt, "5", 1},
    {"range bound out of range", 5, 3, 0, 30, "0 - 99999", "50", RuleEnd::Continue, "5", 1},
    {"oder bound out of range", 5, 3, 0, 30, "5 oder 99999", "7", RuleEnd::Continue, "5", 1},
    {"slash piece out of range", 5, 3, 0, 19, "0 / 4 - 99999", "6", RuleEnd::Continue, "5", 1},
    {"comma range out of range", 5, 3, 0, 58, "0, 1, 2 und 10 - 99999", "10", RuleEnd::Continue, "5", 1},
    {"cv161 bound out of range", 7, 4, 3, 161, "0 - 127 und 99999", "200", RuleEnd::Continue, "5", 1},
    {"receiver range out of range", 80, 3, 0, 30, "0 - 99999", "21", RuleEnd::Continue, "5", 1},
    {"receiver or-range out of range", 80, 3, 0, 30, "0 + 10 oder 99999", "15", RuleEnd::Continue, "5", 1},
};

class ValueRules : public testing::TestWithParam<RuleCase>
{
};

// Worked case "range below clamps": typed "0" against "1 - 127" lies below the lower bound, so
// rangeTest refuses once, sets the box to "1" and returns Halt.
TEST_P(ValueRules, EndAndValueBox)
{
    const RuleCase& c = GetParam();
    FakeEditor editor;
    editor.value = QString::fromLatin1(c.typed);
    editor.current = QStringLiteral("5");
    editor.code = QStringLiteral("1234");
    // The same cv fills aktuelle_cv and chooserCv, so the CV69 rule, which looks at chooserCv,
    // meets the same CV as the other rules.
    const RuleInputs in{c.family, c.sublevel, c.firmware, c.cv, c.cv, QString::fromLatin1(c.permitted)};

    // Streaming c.what names the failing row, because every instance of the suite shares the same
    // test body.
    EXPECT_EQ(applyFamilyRules(in, editor), c.end) << c.what;
    // The rules read the box back after setting it, so a wrong text here can also point to a wrong
    // earlier step.
    EXPECT_EQ(editor.value, QString::fromLatin1(c.box)) << c.what;
    EXPECT_EQ(editor.refusals, c.refusals) << c.what;
}

// ValuesIn creates one test instance for each entry of kCases.
INSTANTIATE_TEST_SUITE_P(Forms, ValueRules, testing::ValuesIn(kCases));

// Family 2 is neither 80 nor 57, so it takes the vehicle rules. CV22 is neither an MV07 nor an
// MV08 here, so the rules ask for the code.
TEST(ValueRulesAccessCode, TheRightCodeGoesOnToTheRange)
{
    FakeEditor editor;
    editor.value = QStringLiteral("300");
    editor.current = QStringLiteral("5");
    editor.code = QStringLiteral("5807");
    // Sublevel 3 takes the lists outside the sublevel-4 branch. Those lists do not cover CV22, so
    // the CV22 branch is reached.
    const RuleInputs in{2, 3, 0, 22, 22, QStringLiteral("0 - 255")};

    // Trace: "5807" matches the code, so defaultTail runs. "0 - 255" is neither "0" nor CV69, so
    // rangeTest finds 300 above the bound and returns Halt.
    EXPECT_EQ(applyFamilyRules(in, editor), RuleEnd::Halt);
    // The prompt must have been shown; the code is not taken for granted.
    EXPECT_TRUE(editor.askedForCode);
    // The box shows the upper bound after the clamp, which proves that the right code led on to
    // the range test.
    EXPECT_EQ(editor.value, QStringLiteral("255"));
}
} // namespace
