// The value box of the main window on a simulated decoder, typed into key by key: the values the
// rules refuse, and the Enter button that blinks while a typed value waits for its commit.
#include "platform/window_timer.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/main_list_marks.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <algorithm>

namespace {

// Far above the 750 ms between two blinks on a loaded machine: it only ends a wait for a tick that
// never comes.
constexpr int kTickBoundMs = 30000;

// The frame that writes `value` into `cv`: CV - 1, value, check byte.
QByteArray frame(int cv, int value)
{
    QByteArray bytes;
    bytes.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
    return bytes;
}

// A decoder of the family read with the read button, its CVs holding the values given.
class ValueEntrySimTest : public SimulatedDecoderWindow
{
  protected:
    // `byte2`: image byte 2, whose sum with the top step (163) tells the layout: 9 the 172 layout
    // the simulator starts with, 21 the 184 layout.
    void read(const QByteArray& family, const CvValues& values, int firmware = 3, int byte2 = 9)
    {
        QByteArray image = defaultImage(family);
        if (family == "27" || family == "28")
            image[73 - 1] = char(firmware);
        image[2 - 1] = char(byte2);
        const layouts::Layout layout = layouts::layoutOf(family);
        for (const auto& [cv, value] : values)
            image[layouts::positionOf(layout, cv) - 1] = char(value);
        startWindow(family, image);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ui.messages.clear();
        sim.clearRecords();
    }

    CvValues marked() const { return markedValues(*widgets.List1, text(301)); }

    // The Enter button shows yellow, not the button face: most of it is painted in yellow shades,
    // whose blue lies far below their red and green.
    bool enterButtonYellow() const
    {
        const QImage picture = widgets.Enter_Taste->grab().toImage();
        qsizetype yellow = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                yellow += qBlue(pixel) + 64 < std::min(qRed(pixel), qGreen(pixel)) ? 1 : 0;
            }
        }
        return yellow * 2 > qsizetype(picture.width()) * picture.height();
    }
};

// A value the rules of a vehicle decoder refuse: the box says so (text 191) and the value box and
// the CV take the decoder's value again, which leaves nothing marked. A CV69 step between 28 and
// 100 becomes 0, which waits to be written. Nothing goes to the decoder.
TEST_F(ValueEntrySimTest, ARefusedValueGivesBackTheDecodersValue)
{
    ASSERT_NO_FATAL_FAILURE(read("27", {{19, 2}, {25, 16}, {58, 10}, {69, 28}}));
    const struct
    {
        int cv;
        const char* typed;
        const char* shown; // in the value box and as the CV's value that waits
        CvValues marked;
    } cases[] = {
        {19, "5", "2", {}},         // not in its list "0 / 1 / 2 / 3"
        {58, "5", "10", {}},        // not in "0, 1, 2 und 10 - 255"
        {25, "5", "16", {}},        // none of the motor kinds 0, 1, 4, 16, 17 and 20
        {69, "101", "28", {}},      // above 100
        {69, "50", "0", {{69, 0}}}, // between 28 and 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CV" << c.cv << " typed " << c.typed);
        ui.messages.clear();
        window.selectCvIndex(c.cv - 1);
        ui.answerMessage(Answer::Ok, text(191));
        typeValue(QLatin1String(c.typed));

        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.messages, QStringList{text(191)});
        EXPECT_EQ(widgets.CV_Wert->text(), QLatin1String(c.shown));
        EXPECT_EQ(ctx.editor.cv_tabelle(c.cv, 15), QLatin1String(c.shown));
        EXPECT_EQ(marked(), c.marked);
        EXPECT_FALSE(widgets.Enter_Taste->isVisibleTo(&window)) << "the edit is over";
    }
    EXPECT_EQ(sim.requests(), QList<QByteArray>{});
}

// The module's CV22 cannot be changed in the value box: whatever is typed, the box shows the
// module's value again without a word, and nothing waits to be written.
TEST_F(ValueEntrySimTest, TheModulesCv22KeepsItsValue)
{
    ASSERT_NO_FATAL_FAILURE(read("80", {{22, 5}}));
    window.selectCvIndex(21);
    typeValue(QStringLiteral("7"));

    EXPECT_EQ(ui.messages, QStringList{});
    EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("5"));
    EXPECT_EQ(ctx.editor.cv_tabelle(22, 15), QStringLiteral("5"));
    EXPECT_EQ(marked(), CvValues{});
    EXPECT_EQ(sim.requests(), QList<QByteArray>{});
}

// CV22 of an MV08 holding 4, with the battery part off: a value its firmware does not take is
// refused in one box and the decoder's value comes back, so that the write pressed next sends only
// what the decoder holds. Up to firmware 1 only 0 is taken, and the permitted values, the refusal
// and the explanation say so on either layout; from firmware 2 on the values of its list
// ("4 / 8 / 16").
struct Cv22Case
{
    const char* what;
    int firmware;
    int byte2; // 9: the 172 layout, 21: the 184 layout
    const char* typed;
    bool refused;      // one box on Enter
    const char* shown; // in the value box afterwards
    int written;       // the value the single write then sends
};

void PrintTo(const Cv22Case& c, std::ostream* out)
{
    *out << c.what;
}

class Cv22Entry : public ValueEntrySimTest, public testing::WithParamInterface<Cv22Case>
{
};

TEST_P(Cv22Entry, TakesOnlyWhatTheFirmwareHas)
{
    const Cv22Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(read("28", {{22, 4}}, c.firmware, c.byte2));
    ASSERT_NO_FATAL_FAILURE(chooseCv(22));
    const bool onlyZero = c.firmware < 2;
    EXPECT_EQ(widgets.Grenzwert->text(), onlyZero ? QStringLiteral("0") : QStringLiteral("4 / 8 / 16"))
        << "the permitted values name what the firmware takes";
    if (onlyZero) {
        const QString explanation = widgets.Zusatz_Text->toPlainText();
        EXPECT_TRUE(explanation.contains(QStringLiteral("CV22 lässt sich dann nur auf 0 setzen")))
            << "the explanation says only 0 is taken: " << explanation.toStdString();
        EXPECT_FALSE(explanation.contains(QStringLiteral("ändert")))
            << "the explanation still speaks of the old clamp: " << explanation.toStdString();
    }
    const QString box = onlyZero
                            ? text(191) + QStringLiteral("\r\n") +
                                  QStringLiteral("Bei diesem Decoder (Firmware 0 oder 1) lässt sich CV22 nur "
                                                 "auf 0 setzen.")
                            : text(191);
    const QStringList refusal = c.refused ? QStringList{box} : QStringList{};
    for (const QString& box : refusal)
        ui.answerMessage(Answer::Ok, box);
    typeValue(QLatin1String(c.typed));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages, refusal) << "one refusal that names the values the firmware takes";
    EXPECT_EQ(widgets.CV_Wert->text(), QLatin1String(c.shown)) << "the value box after the entry";
    EXPECT_EQ(ctx.editor.cv_tabelle(22, 15), QLatin1String(c.shown))
        << "the value that waits after the entry";
    EXPECT_FALSE(widgets.Enter_Taste->isVisibleTo(&window)) << "the edit is over";

    ui.messages.clear();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 22  ") + text(297));
    widgets.find<QPushButton>("Einzelne_speichern")->click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(framesReceived(), QList<QByteArray>{frame(22, c.written)})
        << "the single write sends what waits";
}

const Cv22Case kCv22Cases[] = {
    {"firmware 1 refuses the battery bit", 1, 9, "32", true, "4", 4},
    {"firmware 0 refuses a value of its range", 0, 9, "16", true, "4", 4},
    {"firmware 1 of the 184 layout refuses 3", 1, 21, "3", true, "4", 4},
    {"firmware 0 of the 184 layout refuses 8", 0, 21, "8", true, "4", 4},
    {"firmware 0 takes 0", 0, 9, "0", false, "0", 0},
    {"firmware 1 of the 184 layout takes 0", 1, 21, "0", false, "0", 0},
    {"firmware 3 refuses a value outside its list once", 3, 9, "32", true, "4", 4},
};

INSTANTIATE_TEST_SUITE_P(Cases, Cv22Entry, testing::ValuesIn(kCv22Cases));

// A typed value waits for its commit with the Enter button shown, which each tick of its timer
// turns from the button face to yellow and back. The commit stops the blinking.
TEST_F(ValueEntrySimTest, TheEnterButtonBlinksUntilTheValueIsCommitted)
{
    ASSERT_NO_FATAL_FAILURE(read("27", {}));
    window.selectCvIndex(2);
    auto* blink = widgets.find<WindowTimer>("Timer2");
    QSignalSpy ticks(blink, &WindowTimer::tick);
    typeValue(QStringLiteral("9"), false);
    ASSERT_TRUE(widgets.Enter_Taste->isVisibleTo(&window));
    EXPECT_FALSE(enterButtonYellow());
    int tick = 0;
    for (const bool yellow : {true, false, true}) {
        ++tick;
        ASSERT_TRUE(ticks.wait(kTickBoundMs)) << "the button does not blink";
        EXPECT_EQ(enterButtonYellow(), yellow) << "after tick " << tick;
    }

    widgets.Enter_Taste->click();
    EXPECT_FALSE(blink->isEnabled());
    EXPECT_FALSE(widgets.Enter_Taste->isVisibleTo(&window));
    EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
}

} // namespace
