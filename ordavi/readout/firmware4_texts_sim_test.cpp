// An MV07 with firmware 4 (image byte 73) and sublevel 3 (byte 72), read through the main window
// from the simulated module: what the window tells of CV5 and CV163, whose bytes firmware 4 uses
// otherwise than the files of its sublevel describe, and the values the program writes there.
#include "tests/support/hauptform_sim_support.h"
#include "tools/decoder-sim/family_image.h"

namespace {

constexpr int kTopSpeed = 200;

// The memory layout by bytes 1 and 2: the newer one when they add up to 184.
class Firmware4TextsSimTest : public SimulatedDecoderWindow, public testing::WithParamInterface<bool>
{
  protected:
    bool newerLayout() const { return GetParam(); }

    void read()
    {
        QByteArray image = defaultImage("27");
        ASSERT_EQ(image[72 - 1], char(3)) << "the module's own sublevel";
        image[73 - 1] = 4;
        image[795 - 1] = char(kTopSpeed); // CV5, also CV164
        if (newerLayout())
            image[2 - 1] = char(184 - quint8(image[1 - 1]));
        startWindow("27", image);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
        ASSERT_EQ(ctx.decoder.decoder_version, text(newerLayout() ? 299 : 298));
        sim.clearRecords();
    }

    void show(int cv)
    {
        window.selectCvIndex(cv - 1);
        ASSERT_EQ(ctx.editor.aktuelle_cv, cv);
    }

    // Types `value` into the value box of the CV shown and presses Enter: true when the value check
    // takes it, which leaves it waiting to be written.
    bool typedValueTaken(int cv, int value)
    {
        ui.messages.clear();
        typeValue(QString::number(value));
        return ui.messages.isEmpty() && ctx.editor.cv_tabelle(cv, 15) == QString::number(value);
    }

    QString explanation() const { return widgets.Zusatz_Text->toPlainText(); }
};

// CV5 is the top speed in the byte of CV164: it says so, and takes the decoder's 200 and any other
// byte on either layout, as the program writes it.
TEST_P(Firmware4TextsSimTest, Cv5IsTheTopSpeedInTheByteOfCv164)
{
    ASSERT_NO_FATAL_FAILURE(read());
    show(5);
    EXPECT_EQ(widgets.CV_Wert->text(), QString::number(kTopSpeed));
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Höchstgeschwindigkeit"));
    EXPECT_EQ(widgets.Grenzwert->text(), QStringLiteral("0 - 255"));
    EXPECT_TRUE(explanation().contains(QLatin1String("CV164"))) << explanation().toStdString();
    EXPECT_FALSE(explanation().contains(QLatin1String("CV70"))) << explanation().toStdString();
    EXPECT_TRUE(typedValueTaken(5, 190)) << shownMessages().toStdString();

    // The steps below the top one take every byte too; the top step keeps its layout's bound.
    show(71);
    EXPECT_TRUE(typedValueTaken(71, 190)) << shownMessages().toStdString();
    show(70);
    if (newerLayout()) {
        ui.answerMessage(Answer::Ok, text(191));
        EXPECT_FALSE(typedValueTaken(70, 190));
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    } else {
        EXPECT_TRUE(typedValueTaken(70, 190)) << shownMessages().toStdString();
    }
}

// The speed steps below the top one take every byte on either layout, and their explanation says
// so: no word of 184, as it says of the top step on the newer layout.
TEST_P(Firmware4TextsSimTest, TheLowerStepsSayTheyTakeEveryByte)
{
    ASSERT_NO_FATAL_FAILURE(read());
    for (const int cv : {71, 84, 97}) {
        SCOPED_TRACE(cv);
        show(cv);
        EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Fahrstufe %1").arg(98 - cv));
        EXPECT_EQ(widgets.Grenzwert->text(), QStringLiteral("0 - 255"));
        EXPECT_TRUE(explanation().contains(QLatin1String("von 0 bis 255"))) << explanation().toStdString();
        EXPECT_FALSE(explanation().contains(QLatin1String("184"))) << explanation().toStdString();
    }
    show(70);
    EXPECT_TRUE(explanation().contains(QLatin1String("184"))) << explanation().toStdString();
}

// CV163 is the byte of the start speed CV2, no speed-step table: it says so, takes a typed 50, and
// the single write puts 50 into the decoder's byte of CV2.
TEST_P(Firmware4TextsSimTest, Cv163IsTheByteOfTheStartSpeed)
{
    ASSERT_NO_FATAL_FAILURE(read());
    show(163);
    EXPECT_EQ(widgets.Bezeichnung->toPlainText(), QStringLiteral("Anfahrgeschwindigkeit (Byte von CV2)"));
    EXPECT_EQ(widgets.Grenzwert->text(), QStringLiteral("0 - 255"));
    EXPECT_TRUE(explanation().contains(QLatin1String("CV2"))) << explanation().toStdString();
    EXPECT_FALSE(explanation().contains(QLatin1String("128"))) << explanation().toStdString();
    ASSERT_TRUE(typedValueTaken(163, 50)) << shownMessages().toStdString();

    ui.answerMessage(Answer::Ok, QStringLiteral("CV 163  ") + text(297));
    window.Einzelne_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    const QByteArray frame{"\xa2\x32\xd4", 3}; // CV163 - 1, 50, their sum modulo 256
    EXPECT_TRUE(sim.requests().contains(frame));
    EXPECT_EQ(sim.image().at(794 - 1), char(50));
}

INSTANTIATE_TEST_SUITE_P(ByLayout, Firmware4TextsSimTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "NewerLayout" : "OlderLayout";
                         });

} // namespace
