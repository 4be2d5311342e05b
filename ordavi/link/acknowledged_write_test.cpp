#include "link/acknowledged_write.h"
#include "link/link_fixture_test_support.h"

namespace {

using AcknowledgedWrite = LinkTest;

// What the decoder took stands for every CV that its read takes from the same byte of its image,
// and only for those: CV24 and CV116 share byte 176, CV27 and CV59 byte 178, CV5 and step 28 (CV70)
// byte 1, CV2 and step 1 (CV97) byte 55; firmware variant 4 of the MV07 and MV08 reads CV2 and CV5
// from the bytes of CV163 and CV164 and scales its steps from a table of words. CV99, computed from
// a byte, takes the value as written.
TEST_F(AcknowledgedWrite, TakesTheValueForEveryCvOfItsByte)
{
    const struct
    {
        const char* name;
        int family;
        int firmware;
        int cv;
        int value;
        QList<int> taking;
        QList<int> keeping;
    } cases[] = {
        {"MV07 light coupling", 7, 3, 24, 144, {24, 116}, {23, 25}},
        {"MV07 top step", 7, 3, 5, 200, {5, 70}, {71}},
        {"MV07 step 1", 7, 3, 97, 9, {97, 2}, {96}},
        {"MV07 firmware 4 top step", 7, 4, 5, 200, {5, 164}, {70}},
        {"MV07 firmware 4 CV164", 7, 4, 164, 200, {164, 5}, {70, 163, 165}},
        {"MV08 firmware 4 CV2", 8, 4, 2, 30, {2, 163}, {97}},
        {"MV08 firmware 4 CV163", 8, 4, 163, 30, {163, 2}, {97, 162, 164}},
        {"MV07 firmware 4 step 1", 7, 4, 97, 9, {97}, {2, 163}},
        {"MV07 firmware 4 step 28", 7, 4, 70, 9, {70}, {5, 164}},
        {"MV07 firmware 6 step 1", 7, 6, 97, 9, {97, 2}, {163}},
        {"MV08 battery firmware CV164", 8, 5, 164, 200, {164}, {5}},
        {"MV05 CV27", 1, 0, 27, 3, {27, 59}, {28}},
        {"MV07 CV99", 7, 3, 99, 12, {99}, {98, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.editor.cv_tabelle = CvTable();
        ctx.decoder.decoder_typ = c.family;
        ctx.decoder.firmware_nr = c.firmware;
        for (int cv = 1; cv <= 200; ++cv) {
            ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("1");
            ctx.editor.cv_tabelle(cv, 15) = QStringLiteral("7");
        }

        takeAcknowledgedWrite(ctx, haupt, c.cv, c.value);

        for (const int cv : c.taking) {
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QString::number(c.value)) << "CV" << cv;
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 15), QString()) << "CV" << cv;
        }
        for (const int cv : c.keeping) {
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 2), QStringLiteral("1")) << "CV" << cv;
            EXPECT_EQ(ctx.editor.cv_tabelle(cv, 15), QStringLiteral("7")) << "CV" << cv;
        }
    }
}

// Firmware variant 4 scales its speed table of words so that step 28 equals the reference, the byte
// of CV5 and CV164: the reference acknowledged moves every step as a read would, from the words of
// the image read last, in the table, the speed editor's steps and the scaled lines of the main
// list. Step k is the word 100k (bytes 969 - 2k and 970 - 2k): reference 28 scales it to k, 56 to
// 2k. A value typed for a step still waits, a step of a taken-over table that waits keeps the
// user's value; without an image of this family, or on another firmware, no step moves.
TEST_F(AcknowledgedWrite, ANewReferenceMovesTheScaledSteps)
{
    const struct
    {
        const char* name;
        int firmware;
        int cv;
        int imageFamily;
        bool takenOver;
        bool moved;
    } cases[] = {
        {"CV5", 4, 5, 7, false, true},
        {"CV164", 4, 164, 7, false, true},
        {"a taken-over table waits", 4, 5, 7, true, true},
        {"no image of the decoder", 4, 5, 57, false, false},
        {"firmware 6", 6, 164, 7, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.editor.cv_tabelle = CvTable();
        ctx.decoder.decoder_typ = 7;
        ctx.decoder.firmware_nr = c.firmware;
        ctx.decoder.bild_familie = c.imageFamily;
        ctx.decoder.bild_kopie = QByteArray(1024, '\0');
        haupt.list.clear();
        for (int k = 1; k <= 28; ++k) {
            ctx.decoder.bild_kopie[969 - 2 * k - 1] = char(100 * k / 256);
            ctx.decoder.bild_kopie[970 - 2 * k - 1] = char(100 * k % 256);
            ctx.editor.cv_tabelle(98 - k, 2) = QString::number(k);
            ctx.decoding.fahrstufen_f5[k] = k;
            haupt.list << QStringLiteral("M412%1 = %2").arg(k, 3).arg(k);
        }
        haupt.list << QStringLiteral("CV70 = 9") << QStringLiteral("CV97 = 9");
        ctx.editor.cv_tabelle(96, 15) = QStringLiteral("50");
        ctx.editor.fahrstufen_uebernommen = c.takenOver;
        ctx.editor.stepsWaiting.fill(false);
        ctx.editor.stepsWaiting[1] = c.takenOver;
        if (c.takenOver)
            ctx.editor.cv_tabelle(97, 2) = QStringLiteral("77");

        takeAcknowledgedWrite(ctx, haupt, c.cv, 56);

        const int factor = c.moved ? 2 : 1;
        const QString step1 = c.takenOver ? QStringLiteral("77") : QString::number(factor);
        EXPECT_EQ(ctx.editor.cv_tabelle(97, 2), step1) << "step 1 in the table";
        EXPECT_EQ(ctx.editor.cv_tabelle(96, 2), QString::number(2 * factor)) << "step 2 in the table";
        EXPECT_EQ(ctx.editor.cv_tabelle(70, 2), QString::number(28 * factor)) << "step 28 in the table";
        EXPECT_EQ(ctx.editor.cv_tabelle(96, 15), QStringLiteral("50")) << "typed for step 2";
        EXPECT_EQ(ctx.decoding.fahrstufen_f5[2], 2 * factor) << "step 2 in the speed editor";
        EXPECT_EQ(haupt.list.value(1), QStringLiteral("M412  2 = %1").arg(2 * factor)) << "the list's step 2";
        EXPECT_EQ(haupt.list.value(27), QStringLiteral("M412 28 = %1").arg(28 * factor))
            << "the list's step 28";
        EXPECT_EQ(haupt.list.value(0), QStringLiteral("M412  1 = %1").arg(c.takenOver ? 1 : factor))
            << "the list's step 1";
        EXPECT_EQ(haupt.list.mid(28), (QStringList{QStringLiteral("CV70 = 9"), QStringLiteral("CV97 = 9")}))
            << "the lines of the step bytes";
    }
}

// Step k of the speed table that opens the main list stands on line k below the table's heading,
// else on line k - 1: the acknowledged step shows on its own line, and its neighbours keep theirs.
TEST_F(AcknowledgedWrite, StepShowsOnItsOwnStepLine)
{
    const struct
    {
        const char* name;
        int family;
        bool heading;
    } cases[] = {{"MV07, steps under the heading", 7, true}, {"MV05, steps from the first line", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.decoder.decoder_typ = c.family;
        ctx.decoder.firmware_nr = 3;
        QStringList lines;
        if (c.heading)
            lines << QStringLiteral("M574:");
        for (int step = 1; step <= 28; ++step)
            lines << QStringLiteral("M301%1 = 3").arg(step, 3);
        lines << QStringLiteral(" ") << QStringLiteral("CV95 = 3") << QStringLiteral("CV96 = 3")
              << QStringLiteral("CV97 = 3");
        haupt.list = lines;

        takeAcknowledgedWrite(ctx, haupt, 96, 9);

        QStringList expected = lines;
        const int first = c.heading ? 1 : 0;
        expected[first + 1] = QStringLiteral("M301  2 = 9");
        expected[expected.size() - 2] = QStringLiteral("CV96 = 9");
        EXPECT_EQ(haupt.list, expected);
    }
}

// A line that shows the value in words of its own keeps them; the table takes the value all the
// same. A plain number, no value or a marked value gives way to the value written.
TEST_F(AcknowledgedWrite, LineInWordsKeepsItsWords)
{
    ctx.decoder.decoder_typ = 8;
    ctx.decoder.firmware_nr = 5;
    const struct
    {
        QString line;
        int cv;
        QString expected;
    } cases[] = {
        {"CV167 = 3,25 Volt (150)", 167, "CV167 = 3,25 Volt (150)"},
        {"CV12 = Servo 1000", 12, "CV12 = Servo 1000"},
        {"CV163 = 128+5 = 133", 163, "CV163 = 128+5 = 133"},
        {"CV11 = 100", 11, "CV11 = 40"},
        {"CV13 = ", 13, "CV13 = 40"},
        {"CV14 = 4           [9]", 14, "CV14 = 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        haupt.list = {c.line};
        takeAcknowledgedWrite(ctx, haupt, c.cv, 40);
        EXPECT_EQ(haupt.list.value(0), c.expected);
        EXPECT_EQ(ctx.editor.cv_tabelle(c.cv, 2), QStringLiteral("40"));
    }
}

// The main window's chooser: selecting an entry shows its CV, which becomes the current CV.
class ShowingChooser : public FakeMainControls
{
  public:
    explicit ShowingChooser(Context& ctx) : ctx_(ctx) {}
    void selectCvNummer(int index) override
    {
        FakeMainControls::selectCvNummer(index);
        ctx_.editor.aktuelle_cv = index + 1;
    }

  private:
    Context& ctx_;
};

// Where the main window shows the written CV or one that shares its byte, the CV is shown again,
// so that its value box and bit boxes hold the table's value; the write stays the current CV's.
TEST_F(AcknowledgedWrite, ShowsTheShownCvAgainWhenItsByteChanged)
{
    const struct
    {
        const char* name;
        int firmware;
        int shown;
        int written;
        bool shownAgain;
    } cases[] = {
        {"the written CV", 3, 24, 24, true},
        {"a CV of its byte", 3, 116, 24, true},
        {"firmware 4: CV2 of CV163's byte", 4, 2, 163, true},
        {"another CV", 3, 23, 24, false},
        {"firmware 4: step 1 beside CV2", 4, 97, 2, false},
        {"no CV shown", 3, 0, 24, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowingChooser chooser(ctx);
        ctx.decoder.decoder_typ = 7;
        ctx.decoder.firmware_nr = c.firmware;
        ctx.editor.aktuelle_cv = c.written;
        chooser.cvIndex = c.shown - 1;

        takeAcknowledgedWrite(ctx, chooser, c.written, 144);

        EXPECT_EQ(chooser.cvChoices, c.shownAgain ? std::vector<int>{c.shown - 1} : std::vector<int>{});
        EXPECT_EQ(ctx.editor.aktuelle_cv, c.written);
    }
}

} // namespace
