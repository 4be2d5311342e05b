#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/blue_light.h"
#include "dialogs/vehicle/column_heading.h"
#include "dialogs/vehicle/vehicle_test_support.h"
#include "tests/support/shown_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QValidator>
#include <QWheelEvent>

namespace {

// A light loaded with its pair, as the window loads it.
BlueLight loaded(int light, int on, int off)
{
    BlueLight l(kBlueLights[std::size_t(light - 1)]);
    l.load(on, off);
    return l;
}

struct Phase
{
    bool blue;
    int interval;
    bool operator==(const Phase&) const = default;
};

Phase phase(const BlueLight& l)
{
    return {l.blue(), l.timerInterval()};
}

TEST(BlueLightPreview, FlashesBlueForTheOnTimeAndWhiteForTheOffTime)
{
    BlueLight l = loaded(1, 23, 76);
    EXPECT_EQ(l.mode(), BlueMode::Flashing);
    EXPECT_TRUE(l.timerEnabled());
    // The first blue phase lasts as long as the off-time.
    QList<Phase> phases{phase(l)};
    for (int tick = 0; tick < 3; ++tick) {
        l.tick();
        phases << phase(l);
    }
    EXPECT_EQ(phases, (QList<Phase>{{true, 608}, {false, 608}, {true, 184}, {false, 608}}));
}

TEST(BlueLightPreview, ModeComesFromTheOnTime)
{
    const struct
    {
        int on;
        BlueMode mode;
        bool blue, ticking;
        const char* box;
        int slider;
    } cases[] = {
        {0, BlueMode::AlwaysOff, false, false, "0", 0},
        {255, BlueMode::AlwaysOn, true, false, "255", 255},
        {300, BlueMode::AlwaysOn, true, false, "255", 255},
        {1, BlueMode::Flashing, true, true, "1", 1},
        {-5, BlueMode::Flashing, true, true, "-5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        const BlueLight l = loaded(1, c.on, 76);
        EXPECT_EQ(l.mode(), c.mode);
        EXPECT_EQ(l.blue(), c.blue);
        EXPECT_EQ(l.timerEnabled(), c.ticking);
        EXPECT_EQ(l.onText(), c.box);
        EXPECT_EQ(l.onSlider(), c.slider);
    }
}

TEST(BlueLightEditing, OnTimeRuleFollowsTheBox)
{
    BlueLight l = loaded(4, 20, 75);
    l.setOnText(QStringLiteral("30"));
    l.setOnText(QStringLiteral("300"));
    EXPECT_EQ(l.mode(), BlueMode::AlwaysOn);
    EXPECT_EQ(l.onText(), "255");
    EXPECT_EQ(l.onSlider(), 255);

    // An emptied box changes nothing else.
    l.setOnText(QString());
    EXPECT_EQ(l.mode(), BlueMode::AlwaysOn);
    EXPECT_EQ(l.onSlider(), 255);

    l.setOnText(QStringLiteral("0"));
    EXPECT_EQ(l.mode(), BlueMode::AlwaysOff);
    EXPECT_FALSE(l.blue());
    EXPECT_FALSE(l.timerEnabled());
    EXPECT_EQ(l.rememberedOn(), 20) << "typing leaves the remembered timing";
}

TEST(BlueLightEditing, FlashingBringsBackTheRememberedTiming)
{
    BlueLight l = loaded(2, 19, 70);
    l.selectMode(BlueMode::AlwaysOff);
    EXPECT_EQ(l.onText(), "0");
    EXPECT_EQ(l.onSlider(), 0);
    l.selectMode(BlueMode::Flashing);
    EXPECT_EQ(l.onText(), "19");
    EXPECT_EQ(l.onSlider(), 19);
    EXPECT_EQ(l.offSlider(), 70);
    EXPECT_EQ(phase(l), (Phase{true, 560}));

    // A slider move is remembered; the always-on mode and the way back keep it.
    l.moveSlider(true, 40);
    l.moveSlider(false, 100);
    EXPECT_EQ(l.offText(), "100");
    l.selectMode(BlueMode::AlwaysOn);
    l.selectMode(BlueMode::Flashing);
    EXPECT_EQ(l.onText(), "40");
    EXPECT_EQ(phase(l), (Phase{true, 800}));
}

// A flashing value typed or restored while the light is always off or on stands; it does not give
// way to the remembered on-time.
TEST(BlueLightEditing, FlashingValueFromTheBoxStands)
{
    BlueLight off = loaded(3, 0, 78);
    off.restoreFactory();
    EXPECT_EQ(off.mode(), BlueMode::Flashing);
    EXPECT_EQ(off.onText(), "21");
    EXPECT_EQ(off.onSlider(), 21);
    EXPECT_EQ(phase(off), (Phase{true, 624}));

    BlueLight on = loaded(4, 255, 75);
    on.setOnText(QStringLiteral("30"));
    EXPECT_EQ(on.mode(), BlueMode::Flashing);
    EXPECT_EQ(on.onText(), "30");
    EXPECT_EQ(on.onSlider(), 30);
    EXPECT_EQ(on.rememberedOn(), 255);
}

TEST(BlueLightEditing, SlidersPickTheModeAtTheirEnds)
{
    BlueLight l = loaded(1, 23, 76);
    const struct
    {
        int position;
        BlueMode mode;
    } moves[] = {{0, BlueMode::AlwaysOff}, {255, BlueMode::AlwaysOn}, {100, BlueMode::Flashing}};
    for (const auto& m : moves) {
        l.moveSlider(true, m.position);
        EXPECT_EQ(l.mode(), m.mode) << m.position;
        EXPECT_EQ(l.onText(), QString::number(m.position));
        EXPECT_EQ(l.rememberedOn(), m.position);
    }
}

TEST(BlueLightEditing, RestoringLeavesTheRememberedTimingAndTheSlidersStopAtTheirEnds)
{
    BlueLight l = loaded(4, 50, 60);
    l.restoreFactory();
    EXPECT_EQ(l.onText(), "20");
    EXPECT_EQ(l.offText(), "75");
    EXPECT_EQ(l.mode(), BlueMode::Flashing);
    EXPECT_EQ(l.rememberedOn(), 50);
    EXPECT_EQ(l.rememberedOff(), 60);

    // Lights 1 and 2 have off-time sliders from 1 to 254; the box keeps what is outside.
    BlueLight first = loaded(1, 23, 0);
    EXPECT_EQ(first.offText(), "0");
    EXPECT_EQ(first.offSlider(), 1);
    first.restore(23, 255);
    EXPECT_EQ(first.offText(), "255");
    EXPECT_EQ(first.offSlider(), 254);
    EXPECT_EQ(first.rememberedOff(), 0);
}

TEST(BlueLightEditing, SaveTakesWholeNumbersUpTo255)
{
    const struct
    {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"0", 0},           {"255", 255},          {"256", std::nullopt},
                 {"", std::nullopt}, {"12a", std::nullopt}, {"-1", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(blueLightValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

class BlueLightWindow : public VehicleTest
{
  protected:
    BlueLightWindow()
    {
        table({{34, "23"},
               {35, "76"},
               {36, "19"},
               {37, "70"},
               {32, "0"},
               {33, "78"},
               {136, "255"},
               {137, "75"}});
    }
};

TEST_F(BlueLightWindow, EachLightTakesItsModeFromItsOwnOnTime)
{
    Blaulicht window(ctx, haupt);
    EXPECT_EQ(window.windowTitle(), "C39");
    EXPECT_EQ(window.Label1[1]->text(), "C846");
    EXPECT_EQ(window.Save[3]->text(), "C860");
    const QStringList frames{window.F_Blaulicht[0]->title(), window.F_Blaulicht[1]->title(),
                             window.F_Blaulicht[2]->title(), window.F_Blaulicht[3]->title()};
    EXPECT_EQ(frames, (QStringList{"C678", "C679", "C680", "C681"}));
    EXPECT_EQ(window.onBox[0]->objectName(), "CV34");
    EXPECT_EQ(window.offSlider[3]->objectName(), "Slider137");
    EXPECT_EQ(window.Label2[7]->text(), "CV137:");
    EXPECT_TRUE(window.Option[0][0]->isChecked());
    EXPECT_TRUE(window.Option[2][1]->isChecked()) << "CV32 = 0 turns light 3 off";
    EXPECT_TRUE(window.Option[3][2]->isChecked());
    EXPECT_TRUE(window.Timer[0]->isActive());
    EXPECT_EQ(window.Timer[0]->interval(), 608);
    EXPECT_FALSE(window.Timer[2]->isActive());
    EXPECT_FALSE(window.Timer[3]->isActive());
    EXPECT_EQ(window.offSlider[0]->value(), 76);
    QString typed = QStringLiteral("12a");
    int at = 3;
    EXPECT_EQ(window.onBox[0]->validator()->validate(typed, at), QValidator::Invalid) << "digits only";

    // The window follows the user: a typed on-time, a chosen mode, a restore.
    window.onTextEdited(3, QStringLiteral("30"));
    EXPECT_TRUE(window.Option[3][0]->isChecked());
    window.Option[1][2]->click();
    EXPECT_EQ(window.onBox[1]->text(), "255");
    EXPECT_FALSE(window.Timer[1]->isActive());
    window.Fabrik_Click(2);
    EXPECT_EQ(window.onBox[2]->text(), "21");
    EXPECT_TRUE(window.Option[2][0]->isChecked());
    window.timerTick(0);
    EXPECT_EQ(window.light(0).blue(), false);
    EXPECT_EQ(window.Timer[0]->interval(), 608);
}

// Slider34 follows while it is dragged, every other slider once it is let go, and the preview's
// ticks leave a held slider where the mouse has it. A wheel turn is a finished move for all eight.
TEST_F(BlueLightWindow, SlidersTakeTheirPositionWhenTheMoveEnds)
{
    Blaulicht window(ctx, haupt);
    const struct
    {
        int light;
        bool onTime;
        bool followsDrag;
    } rows[] = {{0, true, true},  {0, false, false}, {1, true, false}, {1, false, false},
                {2, true, false}, {2, false, false}, {3, true, false}, {3, false, false}};
    for (const auto& r : rows) {
        QSlider* slider = r.onTime ? window.onSlider[r.light] : window.offSlider[r.light];
        QLineEdit* box = r.onTime ? window.onBox[r.light] : window.offBox[r.light];
        SCOPED_TRACE(qPrintable(slider->objectName()));
        const QString before = box->text();
        slider->setSliderDown(true);
        slider->setSliderPosition(40);
        EXPECT_EQ(box->text(), r.followsDrag ? QStringLiteral("40") : before);
        window.timerTick(r.light);
        EXPECT_EQ(slider->sliderPosition(), 40);
        slider->setSliderDown(false);
        EXPECT_EQ(box->text(), QStringLiteral("40"));

        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        const int turned = slider->value();
        EXPECT_NE(turned, 40);
        EXPECT_EQ(box->text(), QString::number(turned));
        window.timerTick(r.light);
        EXPECT_EQ(slider->value(), turned);
    }
}

// Typed as a user types, an on-time moves its slider and an off-time does not: the preview keeps the
// off-time of the slider until the slider is moved, and the save writes what the boxes hold.
TEST_F(BlueLightWindow, TypedOnTimeMovesItsSliderTypedOffTimeIsSavedAsTyped)
{
    Blaulicht window(ctx, haupt);
    window.show();
    const auto typeInto = [](QLineEdit* box, const char* digits) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(digits));
        QTest::keyClick(box, Qt::Key_Return);
    };
    typeInto(window.onBox[0], "40");
    EXPECT_EQ(window.onSlider[0]->value(), 40);
    EXPECT_TRUE(window.Option[0][0]->isChecked());
    for (const char* typed : {"40", "50"}) {
        typeInto(window.offBox[0], typed);
        EXPECT_EQ(window.offBox[0]->text(), QLatin1String(typed));
        EXPECT_EQ(window.offSlider[0]->value(), 76) << typed;
    }
    ui.answerMessage(Answer::Ok, "M239");
    window.Save[0]->click();
    EXPECT_EQ(sim.requests(), cvWrites({{34, 40}, {35, 50}}));
}

TEST_F(BlueLightWindow, SaveAllWritesTheEightCvsInOrderWithPauses)
{
    Blaulicht window(ctx, haupt);
    window.offBox[1]->setText(QStringLiteral("90"));
    ui.answerMessage(Answer::Ok, "M243");
    QElapsedTimer clock;
    clock.start();
    window.Speichern_Click();
    EXPECT_GE(clock.elapsed(), 700) << "seven pauses of 0.1 s";
    EXPECT_EQ(sim.requests(),
              cvWrites({{34, 23}, {35, 76}, {36, 19}, {37, 90}, {32, 0}, {33, 78}, {136, 255}, {137, 75}}));
    EXPECT_EQ(imageCv(37), 90);
    EXPECT_EQ(window.offSlider[1]->value(), 70) << "a typed off-time leaves its slider";
    EXPECT_FALSE(ctx.link.serie_aktiv);
    EXPECT_TRUE(window.Speichern->isEnabled());
    EXPECT_EQ(ctx.editor.cv_tabelle(37, 2), "90") << "the table holds what the decoder took";
}

TEST_F(BlueLightWindow, OneLightIsSavedAndFailuresAreNamed)
{
    Blaulicht window(ctx, haupt);
    SimFault refused = simFault(SimFault::Kind::Refusal, "frame");
    refused.cvs = {32};
    sim.setFault(refused);
    ui.answerMessage(Answer::Ok, "M83\r\nCV 32 M94");
    window.Save_Click(2);
    EXPECT_EQ(sim.requests(), cvWrites({{32, 0}, {33, 78}}));
    EXPECT_EQ(ui.messages, QStringList{"M83\r\nCV 32 M94"}) << "once, in place of message 241";

    resetSim();
    ui.answerMessage(Answer::Ok, "M240");
    window.Save_Click(1);
    EXPECT_EQ(sim.requests(), cvWrites({{36, 19}, {37, 70}}));
}

// "Zurück auf CV-Wert" puts back its own light's pair as the table holds it, over typed values,
// with its sliders and the mode its on-time gives, and leaves the other lights as they are; a save
// then writes what it put back.
TEST_F(BlueLightWindow, BackToTheCvValuesPutsBackEachLightsOwnPair)
{
    Blaulicht window(ctx, haupt);
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));
    const struct
    {
        int on;
        int off;
        int mode; // the option chosen: 0 "Blinkt", 1 "Immer Aus", 2 "Immer EIN"
    } table[] = {{23, 76, 0}, {19, 70, 0}, {0, 78, 1}, {255, 75, 2}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        for (std::size_t j = 0; j < 4; ++j) {
            for (const auto& [box, typed] : {std::pair{window.onBox[j], "50"}, {window.offBox[j], "60"}}) {
                box->selectAll();
                QTest::keyClicks(box, QLatin1String(typed));
            }
        }
        QTest::mouseClick(window.CV[k], Qt::LeftButton);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(window.onBox[j]->text(), QString::number(j == k ? table[j].on : 50))
                << "light " << j + 1;
            EXPECT_EQ(window.offBox[j]->text(), QString::number(j == k ? table[j].off : 60))
                << "light " << j + 1;
        }
        EXPECT_EQ(window.onSlider[k]->value(), table[k].on);
        EXPECT_EQ(window.offSlider[k]->value(), table[k].off);
        EXPECT_TRUE(window.Option[k][std::size_t(table[k].mode)]->isChecked());
        EXPECT_EQ(window.Timer[k]->isActive(), table[k].mode == 0);
    }
    ui.answerMessage(Answer::Ok, "M243");
    QTest::mouseClick(window.Speichern, Qt::LeftButton);
    EXPECT_EQ(sim.requests(),
              cvWrites({{34, 50}, {35, 60}, {36, 50}, {37, 60}, {32, 50}, {33, 60}, {136, 255}, {137, 75}}));
    EXPECT_TRUE(ui.allUsed());
}

// A box that no CV takes refuses the whole save before anything is written; of the eight boxes
// that look alike, the message names the one refused and the values its CV takes, and the focus
// goes back to it, its text marked to be typed over.
TEST_F(BlueLightWindow, ABoxNoCvTakesRefusesTheSaveAndIsNamed)
{
    const struct
    {
        int light; // 0 to 3
        bool onTime;
        const char* typed; // over the box's text; empty: the box emptied
        bool saveAll;      // "Alle speichern", else the light's own save button
        const char* message;
    } cases[] = {
        {1, false, "400", false, "CV37 M957"},
        {3, false, "300", true, "CV137 M957"},
        {0, true, "", false, "CV34 M957"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Blaulicht window(ctx, haupt);
        window.show();
        ASSERT_TRUE(waitUntilActive(&window));
        QLineEdit* box = c.onTime ? window.onBox[c.light] : window.offBox[c.light];
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QLatin1String(c.typed));
        ui.answerMessage(Answer::Ok);
        QTest::mouseClick(c.saveAll ? window.Speichern : window.Save[c.light], Qt::LeftButton);
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.lastMessage(), c.message);
        const QWidget* focused = window.focusWidget();
        EXPECT_EQ(focused, box) << "the refused box has the focus, not "
                                << (focused ? qPrintable(focused->objectName()) : "no control");
        EXPECT_EQ(box->selectedText(), box->text());
    }
    EXPECT_TRUE(sim.requests().isEmpty());
}

} // namespace
