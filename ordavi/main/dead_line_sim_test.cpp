// Every write of the main window and of its windows that has more to ask of the line after it (a
// read, a correction, another window), on a line that fails in the write: the user is told once,
// and nothing more goes on the wire.
#include "dialogs/receiver/weiche.h"
#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/lichtfunktion.h"
#include "firmware/wartung_write.h"
#include "tests/support/write_path_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cctype>
#include <functional>
#include <ostream>

namespace {

// How the line fails once the decoder has acknowledged the path's first frames.
enum class Fault
{
    SilentIdentification, // the module does not answer "%"
    SilentFrame,          // the module does not answer a data frame
    UnknownFamily,        // "%" is answered with a family code no decoder has
    ThreeCharacters,      // "%" is answered with the family code and a carriage return
};

class DeadLine;

struct DeadLinePath
{
    const char* name;
    QByteArray family; // the decoder read: an MV07 or the XT module
    // The frames the decoder acknowledges before the line fails.
    int acknowledged;
    // The path, with every box it shows scripted: the failure as told() gives it.
    std::function<void(DeadLine&)> act;
    // The faults the path meets in a write of its own.
    QList<Fault> faults = {Fault::SilentIdentification, Fault::SilentFrame, Fault::UnknownFamily,
                           Fault::ThreeCharacters};
};

struct DeadLineCase
{
    DeadLinePath path;
    Fault fault;
};

void PrintTo(const DeadLineCase& c, std::ostream* out)
{
    *out << c.path.name << " / " << int(c.fault);
}

class DeadLine : public WritePathWindow, public testing::WithParamInterface<DeadLineCase>
{
  public:
    void SetUp() override { readForPaths(path().family, readImage()); }

    const DeadLinePath& path() const { return GetParam().path; }
    Fault fault() const { return GetParam().fault; }

    // The module's two-way turnout holds a start position no two-way turnout takes: a turnout check
    // of the table as it stands asks about it.
    QByteArray readImage() const
    {
        QByteArray image = pathImage(path().family);
        if (path().family == "80")
            image[layouts::positionOf(layouts::Layout::Xt80, 40) - 1] = 2;
        return image;
    }

    void failTheLine()
    {
        SimFault failure;
        failure.afterFrames = path().acknowledged;
        switch (fault()) {
        case Fault::SilentIdentification:
            failure.kind = SimFault::Kind::Silence;
            failure.step = "%";
            break;
        case Fault::SilentFrame:
            failure.kind = SimFault::Kind::Silence;
            failure.step = "frame";
            break;
        case Fault::UnknownFamily:
            failure.kind = SimFault::Kind::OtherFamily;
            failure.step = "%";
            failure.otherFamily = "99";
            break;
        case Fault::ThreeCharacters:
            failure.kind = SimFault::Kind::ThreeCharacters;
            failure.step = "%";
            break;
        }
        sim.setFault(failure);
    }

    bool silent() const { return fault() == Fault::SilentIdentification || fault() == Fault::SilentFrame; }
    // What the one box says: the time-out, naming the module where one was read as the write
    // buttons do, or the unknown device; alone or at the head of a series' report.
    QString failure() const
    {
        if (!silent())
            return text(234) + "\r\n" + text(572);
        return text(path().family == "80" ? 950 : 233);
    }
    void told()
    {
        ui.answerMessage(Answer::Ok, failure(), [this] { captionsBehindTheBox = writeButtonCaptions(); });
    }
    // The write buttons' captions while the box told the failure.
    QStringList captionsBehindTheBox;

    // The requests the module took after the one the fault hit: the first identification, or the
    // first data frame, once the path's first frames were acknowledged.
    QList<QByteArray> requestsAfterTheFailure() const
    {
        static const QList<QByteArray> commands{"%", "ER", "RR", "EWS", "EWM", "EWX", "EWB"};
        const QList<QByteArray> requests = sim.requests();
        int acknowledged = 0;
        for (qsizetype i = 0; i < requests.size(); ++i) {
            const bool frame = !commands.contains(requests[i]);
            const bool hit = fault() == Fault::SilentFrame ? frame : requests[i] == "%";
            if (hit && acknowledged >= path().acknowledged)
                return requests.mid(i + 1);
            acknowledged += frame ? 1 : 0;
        }
        ADD_FAILURE() << "the line never failed";
        return {};
    }

    qsizetype failureBoxes() const
    {
        return std::count_if(ui.messages.begin(), ui.messages.end(),
                             [this](const QString& m) { return m.contains(failure()); });
    }
};

// The line fails in a write of the path: one box tells it, every other box the path shows is the
// path's own, and the module hears nothing after the request that met the failure: no read, no
// other write. Behind the box the write buttons show the captions they keep: nothing is being
// written any more.
TEST_P(DeadLine, IsToldOnceAndNothingMoreIsAsked)
{
    // A line silent from the path's first request costs the test little.
    if (fault() == Fault::SilentIdentification && path().acknowledged == 0)
        useSilentModuleTimers(ctx.link);
    failTheLine();
    path().act(*this);

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(failureBoxes(), 1) << shownMessages().toStdString();
    EXPECT_EQ(requestsAfterTheFailure(), QList<QByteArray>{});
    EXPECT_EQ(captionsBehindTheBox, writeButtonCaptions());
}

// A window's save, which writes its CVs as a series and is followed by a read of all CVs.
template <typename Window>
std::function<void(DeadLine&)> savedIn(const char* menu, void (Window::*save)(), QList<int> confirmed = {})
{
    return [menu, save, confirmed](DeadLine& t) {
        for (const int cv : confirmed)
            t.confirmedWrite(cv);
        t.told();
        t.inNextWindow<Window>([save](Window& window) { (window.*save)(); });
        t.windows.runCommand(QLatin1String(menu));
    };
}

const QList<Fault> kSilence{Fault::SilentIdentification, Fault::SilentFrame};

const DeadLinePath kPaths[] = {
    {"single write", "27", 0,
     [](DeadLine& t) {
         t.type(3, 9);
         t.told();
         t.window.Einzelne_speichern_Click();
     }},
    {"c key", "27", 0,
     [](DeadLine& t) {
         t.ui.answerInput(QStringLiteral("48")).answerInput(QStringLiteral("30"));
         t.told();
         QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
         QCoreApplication::sendEvent(t.widgets.Start, &key);
     }},
    // The read-back and CV3 go through, the line fails at CV48.
    {"write-all confirmed", "27", 1,
     [](DeadLine& t) {
         t.type(3, 9);
         t.type(48, 7);
         t.ui.answerMessage(Answer::No, t.text(200));
         t.confirmAll();
         t.told();
         t.window.Alle_speichern_Click();
     }},
    {"write-all direct", "27", 1,
     [](DeadLine& t) {
         t.type(3, 9);
         t.type(48, 7);
         t.widgets.Alle_speichern->setText(captionText(t.ctx, 886));
         t.confirmedWrite(3);
         t.told();
         t.window.Alle_speichern_Click();
     }},
    // The four-way type is taken and read back; its start position does not fit it, and the
    // correction the user chooses is not taken: the return position is not asked about, and no read
    // follows.
    {"module: single write of the turnout type",
     "80",
     1,
     [](DeadLine& t) {
         t.type(39, 4);
         t.confirmedWrite(39);
         t.ui.answerMessage(Answer::Ok, t.text(178));
         t.takeCorrection(5);
         t.told();
         t.window.Einzelne_speichern_Click();
     },
     {Fault::SilentFrame}},
    // A module with a turnout type checks the positions, and reads, after every CV of write-all;
    // the line fails after the read-back.
    {"module: write-all confirmed",
     "80",
     0,
     [](DeadLine& t) {
         t.type(1, 9);
         t.confirmAll();
         t.told();
         t.window.Alle_speichern_Click();
     },
     {Fault::SilentFrame}},
    {"light coupling", "27", 1, savedIn("mnu_licht60", &Lichtfunktion::Command2_Click, {24})},
    {"blue light", "27", 1, savedIn("mnu_blaulicht", &Blaulicht::Speichern_Click)},
    {"maintenance entry", "27", 0,
     [](DeadLine& t) {
         t.told();
         t.inNextWindow<WartungWrite>([](WartungWrite& entry) {
             entry.pauseSeconds = 0;
             entry.List1_DblClick(7);
             entry.Command1_Click();
         });
         t.windows.runCommand(QStringLiteral("mnu_wartung_save"));
     },
     kSilence},
    {"module: light preset", "80", 5,
     [](DeadLine& t) {
         // The servo positions are not set up yet, and what the preset sets: both confirmed.
         t.ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
         t.told();
         t.windows.runCommand(QStringLiteral("mnu_Pre_Licht3"));
     }},
    // The turnout type is not taken: no read, no position checks and no servo set-up follow.
    {"module: turnout", "80", 0,
     [](DeadLine& t) {
         t.told();
         t.inNextWindow<Weiche>([](Weiche& turnout) {
             turnout.Wert0[3]->setChecked(true);
             turnout.Command1_Click();
         });
         t.windows.runCommand(QStringLiteral("mnu_RCV_weiche"));
     }},
    // As the single write of the turnout type, in the turnout window: neither a read nor the servo
    // set-up follows.
    {"module: turnout correction",
     "80",
     1,
     [](DeadLine& t) {
         t.inNextWindow<Weiche>([](Weiche& turnout) {
             turnout.Wert0[4]->setChecked(true);
             turnout.Command1_Click();
         });
         t.confirmedWrite(39);
         t.ui.answerMessage(Answer::Ok, t.text(178));
         t.takeCorrection(5);
         t.told();
         t.windows.runCommand(QStringLiteral("mnu_RCV_weiche"));
     },
     {Fault::SilentFrame}},
};

// The step the line failed in holds back nothing of the user's next one: a window closed after the
// line is back is followed by its read.
using StepAfterAWrite = WritePathWindow;

TEST_F(StepAfterAWrite, TheNextActionAfterADeadLineReadsAgain)
{
    startWindow("27", defaultImage("27"));
    registerVehicleWindows(windows);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    useSilentModuleTimers(ctx.link);
    sim.setFault({SimFault::Kind::Silence, "%"});
    ui.answerMessage(Answer::Ok, text(233));
    window.Einzelne_speichern_Click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();

    useAnsweringModuleTimers(ctx.link);
    sim.setFault({});
    sim.clearRecords();
    ui.onModal([](QDialog& dialog) {
        EXPECT_TRUE(dynamic_cast<Blaulicht*>(&dialog)) << dialog.objectName().toStdString();
        return int(QDialog::Rejected);
    });
    window.runMenuCommand(QStringLiteral("mnu_blaulicht"));

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER"}));
}

// A frame the decoder refuses is its answer, not a dead line: the read after the write still runs,
// and shows the decoder's values again.
TEST_F(StepAfterAWrite, ARefusedFrameIsFollowedByTheRead)
{
    startWindow("27", defaultImage("27"));
    registerVehicleWindows(windows);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    sim.setFault({SimFault::Kind::Refusal, "frame"});
    const std::pair<const char*, std::function<void()>> paths[] = {
        {"single write",
         [this] {
             window.selectCvIndex(2);
             widgets.CV_Wert->setText(QStringLiteral("9"));
             window.Enter_Taste_Click();
             window.Einzelne_speichern_Click();
         }},
        {"light coupling",
         [this] {
             inNextWindow<Lichtfunktion>([](Lichtfunktion& coupling) { coupling.Command2_Click(); });
             windows.runCommand(QStringLiteral("mnu_licht60"));
         }},
    };
    for (const auto& [name, act] : paths) {
        SCOPED_TRACE(name);
        sim.clearRecords();
        ui.answerMessage(Answer::Ok, text(83));
        act();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        const QList<QByteArray> requests = sim.requests();
        EXPECT_EQ(requests.mid(requests.size() - 2), (QList<QByteArray>{"%", "ER"}));
    }
}

std::vector<DeadLineCase> cases()
{
    std::vector<DeadLineCase> all;
    for (const DeadLinePath& path : kPaths) {
        for (const Fault fault : path.faults)
            all.push_back({path, fault});
    }
    return all;
}

std::string caseName(const testing::TestParamInfo<DeadLineCase>& info)
{
    std::string name;
    for (const char c : std::string(info.param.path.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const char* const faults[] = {"_silent_identification", "_silent_frame", "_unknown_family",
                                  "_three_characters"};
    return name + faults[int(info.param.fault)];
}

INSTANTIATE_TEST_SUITE_P(Paths, DeadLine, testing::ValuesIn(cases()), caseName);

} // namespace
