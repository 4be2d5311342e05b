// The close box and the exit while a series of writes runs: every wait of the series keeps the
// windows live, so both reach the program in the middle of it. Neither ends the program nor closes
// the window that writes before the series is over, and the decoder gets the whole series.
#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/pre_fahrstufen.h"
#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/dcc_adresse.h"
#include "dialogs/vehicle/lichtfunktion.h"
#include "dialogs/vehicle/tsop.h"
#include "dialogs/vehicle/zizo_voviziz.h"
#include "tests/support/image_builder.h"
#include "tests/support/write_path_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

class ClosingMidSeries;

struct SeriesPath
{
    const char* name;
    // The frames the decoder has taken when the user first tries to end; the series is longer.
    int framesBefore;
    // Whether the series pauses between its writes.
    bool pauses;
    // What the whole series writes: the decoder holds it at the end.
    CvValues written;
    // Runs the series, with every box it shows scripted; a window that writes it is shown first.
    std::function<void(ClosingMidSeries&)> act;
    // The image of the MV07 read, where it is not the one of every path.
    std::function<QByteArray()> image = {};
};

void PrintTo(const SeriesPath& path, std::ostream* out)
{
    *out << path.name;
}

class ClosingMidSeries : public WritePathWindow, public testing::WithParamInterface<SeriesPath>
{
  public:
    void SetUp() override
    {
        sim.setRam(defaultRam(225));
        readForPaths("27", path().image ? path().image() : pathImage("27"));
    }

    const SeriesPath& path() const { return GetParam(); }

    // The window whose save writes the series, shown as the user sees it.
    template <typename Window> void inSeriesWindow(const QString& name, std::function<void(Window&)> save)
    {
        inWindow<Window>(name, [this, save](Window& shown) {
            shown.show();
            seriesWindow = &shown;
            save(shown);
        });
    }

    // Runs the path while the user tries every way of ending, once the decoder has taken the
    // path's first frames and before it has taken the last: while a request of the series waits for
    // its reply, and in a pause between two writes. The module holds every reply until the user
    // has had his turn at the request.
    void runWithEndingsTried()
    {
        qsizetype passed = sim.requests().size();
        sim.holdReplies();
        QTimer user;
        user.setInterval(0);
        QObject::connect(&user, &QTimer::timeout, [&] {
            // One look at what the module took, which its thread adds to meanwhile.
            const QList<QByteArray> requests = sim.requests();
            const int frames = int(requests.count("EWS")) - (requests.value(requests.size() - 1) == "EWS");
            const bool partway = frames >= path().framesBefore && frames < int(path().written.size());
            if (requests.size() > passed) {
                if (partway && !tried.contains(kAwaitingReply))
                    tryEnding(kAwaitingReply);
                passed = requests.size();
                sim.passHeldReplies();
            } else if (partway && !ctx.link.link_belegt && !tried.contains(kInPause)) {
                tryEnding(kInPause);
            }
        });
        user.start();
        path().act(*this);
        user.stop();
        sim.releaseReplies();
    }

    static inline const QString kAwaitingReply = QStringLiteral("awaiting a reply");
    static inline const QString kInPause = QStringLiteral("in a pause");

    // The CV frames the module took: each CV with its value.
    CvValues writtenFrames() const
    {
        CvValues frames;
        const QList<QByteArray> requests = sim.requests();
        for (qsizetype i = 1; i < requests.size(); ++i) {
            if (requests[i - 1] == "EWS" && requests[i].size() == 3)
                frames[quint8(requests[i][0]) + 1] = quint8(requests[i][1]);
        }
        return frames;
    }

    // The value of `cv` as the simulated decoder's image holds it; none for a CV the image keeps
    // no byte for (the option's CVs), whose frame alone tells.
    std::optional<int> decoderValue(int cv) const
    {
        const QByteArray image = sim.image();
        const int position = layouts::positionOf(layouts::layoutOf("27"), cv, image);
        if (position <= 0 || position > image.size())
            return std::nullopt;
        return quint8(image.at(position - 1));
    }

    QPointer<QDialog> seriesWindow;
    QStringList tried;  // the moments at which the user tried to end
    QStringList ended;  // the ways that ended the program, with their moments
    QStringList closed; // the moments at which the window that writes closed

  private:
    // The main window's close box, its exit command, and the close box of the window that writes.
    void tryEnding(const QString& moment)
    {
        tried << moment;
        QCloseEvent close;
        try {
            QCoreApplication::sendEvent(&window, &close);
            if (close.isAccepted())
                ended << QStringLiteral("close box ") + moment;
        } catch (const ProgramEnded&) {
            ended << QStringLiteral("close box ") + moment;
        }
        if (auto* exit = window.findChild<QAction*>(QStringLiteral("mnu_exit"))) {
            try {
                exit->trigger();
            } catch (const ProgramEnded&) {
                ended << QStringLiteral("Exit ") + moment;
            }
        } else {
            ADD_FAILURE() << "the main window has no exit command";
        }
        // Escape, where the box that has the focus passes it on to the window; then its close box.
        if (seriesWindow) {
            QWidget* focused = seriesWindow->focusWidget();
            QTest::keyClick(focused ? focused : seriesWindow.data(), Qt::Key_Escape);
            if (!seriesWindow->isVisible())
                closed << QStringLiteral("Escape ") + moment;
        }
        if (seriesWindow && seriesWindow->isVisible()) {
            seriesWindow->close();
            if (!seriesWindow->isVisible())
                closed << moment;
        }
    }
};

// The standard curve of the speed-step editor on the scale that ends at 168, by CV: step 1 is CV97.
const CvValues kStandardTable{{97, 45},  {96, 50},  {95, 54},  {94, 59},  {93, 63},  {92, 68},  {91, 72},
                              {90, 77},  {89, 81},  {88, 86},  {87, 91},  {86, 95},  {85, 100}, {84, 104},
                              {83, 109}, {82, 113}, {81, 118}, {80, 122}, {79, 127}, {78, 132}, {77, 136},
                              {76, 141}, {75, 145}, {74, 150}, {73, 154}, {72, 159}, {71, 163}, {70, 168}};

const SeriesPath kPaths[] = {
    {"speed table taken over, written by its button", 10, true, kStandardTable,
     [](ClosingMidSeries& t) {
         ASSERT_TRUE(t.takeOverStandardCurve()) << t.shownMessages().toStdString();
         t.ui.answerMessage(Answer::Ok, t.text(198));
         t.widgets.find<QPushButton>("Einzelne_speichern")->click();
     }},
    // The thresholds a battery decoder's read worked out, written as the correction timer ticks.
    {"battery thresholds",
     2,
     true,
     {{167, 101}, {168, 102}, {169, 103}, {170, 104}, {171, 105}},
     [](ClosingMidSeries& t) {
         t.ctx.decoding.cv167_wert = 101;
         t.ctx.decoding.cv168_wert = 102;
         t.ctx.decoding.cv169_wert = 103;
         t.ctx.decoding.cv170_wert = 104;
         t.ctx.decoding.cv171_wert = 105;
         emit t.widgets.Timer4->tick();
     }},
    {"braking editor",
     1,
     true,
     {{48, 67}, {52, 142}, {53, 50}, {54, 100}},
     [](ClosingMidSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.text(246));
         t.inSeriesWindow<Bremsen>(QStringLiteral("mnu_bremsen"), [](Bremsen& bremsen) {
             auto* preset = bremsen.findChild<QAction*>(QStringLiteral("mnu_CI26"));
             ASSERT_TRUE(preset) << "the braking window has no preset mnu_CI26";
             preset->trigger();
             bremsen.OKButton->click();
         });
     }},
    // The preset's window has closed before its two CVs are written: the main window's series.
    {"speed-step preset",
     1,
     true,
     {{2, 30}, {5, 150}},
     [](ClosingMidSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.text(235));
         t.inWindow<Pre_Fahrstufen>(QStringLiteral("mnu_FS_CI26_1"),
                                    [](Pre_Fahrstufen& preset) { preset.Command1->click(); });
     }},
    // Short addresses: the first in CV1, the second in CV3, CV29 = 0, and CV21 without the bit of
    // the second address.
    {"DCC address",
     1,
     false,
     {{1, 7}, {3, 5}, {29, 0}, {21, 0}},
     [](ClosingMidSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.text(256));
         t.inSeriesWindow<DCC_Adresse>(QStringLiteral("mnu_dcc_adresse"), [](DCC_Adresse& address) {
             address.Erste_Adresse->setText(QStringLiteral("7"));
             address.Zweite_Adresse->setText(QStringLiteral("5"));
             address.Command1->click();
         });
     }},
    // Brake light and reversing light in CV24; CV60 and CV61 as the decoder holds them.
    {"light coupling",
     1,
     true,
     {{24, 144}, {60, 0}, {61, 0}},
     [](ClosingMidSeries& t) {
         for (const int cv : {24, 60, 61})
             t.ui.answerMessage(Answer::Ok, QStringLiteral("CV %1  ").arg(cv) + t.text(297));
         t.inSeriesWindow<Lichtfunktion>(QStringLiteral("mnu_licht60"), [](Lichtfunktion& coupling) {
             coupling.CV24[0]->setChecked(true);
             coupling.CV24[3]->setChecked(true);
             coupling.Command2->click();
         });
     }},
    // Blue light 1 back on its factory pair 23 / 76 (CV34, CV35); the other three as the decoder
    // holds them.
    {"blue light",
     1,
     true,
     {{34, 23}, {35, 76}, {36, 0}, {37, 0}, {32, 0}, {33, 0}, {136, 0}, {137, 0}},
     [](ClosingMidSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.text(243));
         t.inSeriesWindow<Blaulicht>(QStringLiteral("mnu_blaulicht"), [](Blaulicht& lights) {
             lights.Fabrik[0]->click();
             lights.Speichern->click();
         });
     }},
    // The IR receiver's source in CV21, one write: the user tries while it waits for its replies.
    // Each write of these windows tells its own success.
    {"IR source",
     0,
     false,
     {{21, 24}},
     [](ClosingMidSeries& t) {
         t.ui.answerMessage(Answer::Ok, QStringLiteral("CV 21  ") + t.text(297));
         t.inSeriesWindow<TSOP>(QStringLiteral("mnu_tsop"), [](TSOP& source) {
             source.Option1[2]->click();
             source.Command2->click();
         });
     }},
    // Lane control on (CV177), on the middle lane (CV176); the window reads the decoder itself.
    {"lane control",
     1,
     true,
     {{177, 1}, {176, 2}},
     [](ClosingMidSeries& t) {
         for (const int cv : {177, 176})
             t.ui.answerMessage(Answer::Ok, QStringLiteral("CV %1  ").arg(cv) + t.text(297));
         t.ui.answerMessage(Answer::Ok, t.text(198));
         t.inSeriesWindow<ZizoVoviziz>(QStringLiteral("mnu_spur"), [](ZizoVoviziz& lanes) {
             lanes.Check1->setChecked(true);
             lanes.Option1[1]->click();
             lanes.Command1->click();
         });
     }},
    // A single write whose plan is a series of its own: CV22 with the bit of the battery part
    // newly set on a decoder with the option byte resets the option's CVs, CV243 to CV246.
    {"single write of CV22 with the option's CVs",
     1,
     true,
     {{22, 36}, {243, 1}, {244, 20}, {245, 20}, {246, 1}},
     [](ClosingMidSeries& t) {
         t.type(22, 36);
         t.ui.answerMessage(Answer::Ok, t.text(626) + QStringLiteral("\r\n") + t.text(627));
         t.ui.answerMessage(Answer::Ok, QStringLiteral("CV 22  ") + t.text(297));
         t.widgets.find<QPushButton>("Einzelne_speichern")->click();
     },
     [] { return ImageBuilder(7).sublevel(3).firmware(3).byte80(1).batteryReadings().data(); }},
};

// Tried while a request of the series waits for its reply and in a pause between two writes,
// neither the close box nor the exit ends the program, nor does the close box close the window
// that writes, and nothing is asked: the decoder holds every value of the series at its end.
TEST_P(ClosingMidSeries, NothingEndsBeforeTheSeriesIsOver)
{
    runWithEndingsTried();

    const QStringList moments =
        path().pauses ? QStringList{kAwaitingReply, kInPause} : QStringList{kAwaitingReply};
    EXPECT_EQ(tried, moments) << "the user had his turns during the series";
    EXPECT_EQ(ended, QStringList{}) << "the program ended in the middle of the series";
    EXPECT_EQ(closed, QStringList{}) << "the window that writes closed in the middle of its series";
    EXPECT_TRUE(ui.allUsed()) << "the series' own boxes, and nothing asked: "
                              << shownMessages().toStdString();
    EXPECT_EQ(writtenFrames(), path().written) << "the decoder took the whole series";
    for (const auto& [cv, value] : path().written) {
        if (const std::optional<int> held = decoderValue(cv)) {
            EXPECT_EQ(*held, value) << "the decoder holds the series' CV" << cv;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ClosingMidSeries, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<SeriesPath>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
