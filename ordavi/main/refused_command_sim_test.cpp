// Every series of writes of the main window and of its windows, on a decoder that refuses the write
// command itself: the series goes on, and the refusals are told once.
#include "dialogs/automatics/automatic_editor_window.h"
#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/pre_fahrstufen.h"
#include "dialogs/evaluation/evaluation_editor.h"
#include "dialogs/receiver/generell.h"
#include "dialogs/receiver/servo.h"
#include "dialogs/receiver/servo_setup.h"
#include "dialogs/receiver/toggle.h"
#include "dialogs/receiver/weiche.h"
#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/dcc_adresse.h"
#include "dialogs/vehicle/lichtfunktion.h"
#include "dialogs/vehicle/tsop.h"
#include "dialogs/vehicle/zizo_voviziz.h"
#include "tests/support/write_path_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <cctype>
#include <functional>
#include <ostream>

namespace {

class RefusedCommand;

struct WritePath
{
    const char* name;
    // The decoder read: an MV07, or the XT module.
    QByteArray family;
    // The CVs the path tries to write, in order; the one box that tells the refusal names them.
    QList<int> cvs;
    // The path, with every box it shows besides that one scripted, and that one as `told` gives it.
    std::function<void(RefusedCommand&)> act;
    // A series, which names its refusals in its closing report; a write alone tells its own at once.
    bool series = true;
};

void PrintTo(const WritePath& path, std::ostream* out)
{
    *out << path.name;
}

class RefusedCommand : public WritePathWindow, public testing::WithParamInterface<WritePath>
{
  public:
    void SetUp() override
    {
        readForPaths(GetParam().family, pathImage(GetParam().family));
        sim.setFault({SimFault::Kind::Refusal, "EWS"});
    }

    // The one box that tells the refusals: within a series its closing report naming every CV not
    // written; a write alone tells its refusal at once.
    void told()
    {
        if (!GetParam().series) {
            ui.answerMessage(Answer::Ok, text(294));
            return;
        }
        const QList<int>& cvs = GetParam().cvs;
        QStringList names;
        for (const int cv : cvs)
            names << QStringLiteral("CV %1").arg(cv);
        ui.answerMessage(Answer::Ok,
                         text(83) + "\r\n" + names.join(", ") + " " + text(cvs.size() > 1 ? 870 : 94));
    }

    // The boxes that tell a refusal: the command's, a frame's or a series' report.
    qsizetype refusalBoxes() const
    {
        return std::count_if(ui.messages.begin(), ui.messages.end(), [this](const QString& m) {
            return m.contains(text(294)) || m.contains(text(83));
        });
    }
};

// The decoder refuses "EWS": every CV of the path is still asked for, one after the other, and
// nothing but the command goes out for it; the user gets one box that tells the refusals.
TEST_P(RefusedCommand, IsToldOnceAndTheSeriesGoesOn)
{
    GetParam().act(*this);

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(refusalBoxes(), 1) << shownMessages().toStdString();
    const QList<QByteArray> requests = sim.requests();
    EXPECT_EQ(requests.count("EWS"), GetParam().cvs.size());
    static const QList<QByteArray> commands{"%", "ER", "RR", "EWS", "EWM", "EWX", "EWB"};
    for (qsizetype i = 0; i + 1 < requests.size(); ++i) {
        if (requests[i] == "EWS") {
            EXPECT_TRUE(commands.contains(requests[i + 1]))
                << "a frame after a refused command: " << requests[i + 1].toHex().toStdString();
        }
    }
}

// A window's save, which writes its CVs as a series: the window `name` opens and `save` saves in it.
template <typename Window>
std::function<void(RefusedCommand&)> savedIn(const char* name, void (Window::*save)())
{
    return [name, save](RefusedCommand& t) {
        t.told();
        t.inWindow<Window>(QLatin1String(name), [save](Window& window) { (window.*save)(); });
    };
}

// The CVs `first` to `last`, counting down when `last` is the lower.
QList<int> run(int first, int last)
{
    QList<int> cvs;
    for (int cv = first; cv != last; cv += first < last ? 1 : -1)
        cvs << cv;
    return cvs << last;
}

const WritePath kPaths[] = {
    {"single write",
     "27",
     {3},
     [](RefusedCommand& t) {
         t.type(3, 9);
         t.told();
         t.window.Einzelne_speichern_Click();
     },
     false},
    {"write-all confirmed",
     "27",
     {3, 48},
     [](RefusedCommand& t) {
         t.type(3, 9);
         t.type(48, 7);
         t.ui.answerMessage(Answer::No, t.text(200));
         t.confirmAll();
         t.told();
         t.ui.answerMessage(Answer::Ok, t.text(628));
         t.window.Alle_speichern_Click();
     }},
    {"write-all direct",
     "27",
     {3, 48},
     [](RefusedCommand& t) {
         t.type(3, 9);
         t.type(48, 7);
         t.widgets.Alle_speichern->setText(captionText(t.ctx, 886));
         t.told();
         t.ui.answerMessage(Answer::Ok, t.text(628));
         t.window.Alle_speichern_Click();
     }},
    {"speed steps taken over", "27", run(97, 70),
     [](RefusedCommand& t) {
         ASSERT_TRUE(t.takeOverStandardCurve()) << t.shownMessages().toStdString();
         t.told();
         t.window.Einzelne_speichern_Click();
     }},
    {"braking editor",
     "27",
     {48, 52, 53, 54},
     [](RefusedCommand& t) {
         t.told();
         t.inWindow<Bremsen>(QStringLiteral("mnu_bremsen"), [](Bremsen& bremsen) {
             bremsen.findChild<QAction*>(QStringLiteral("mnu_CI26"))->trigger();
             bremsen.OKButton_Click();
         });
     }},
    {"speed-step preset", "27", {2, 5}, savedIn("mnu_FS_CI26_1", &Pre_Fahrstufen::Command1_Click)},
    {"bus automatic",
     "27",
     {100, 109, 110, 103, 104, 105, 106, 111},
     [](RefusedCommand& t) {
         t.ui.answerMessage(Answer::Yes, t.text(257));
         t.told();
         t.inWindow<AutomaticEditorWindow>(QStringLiteral("Busautomatik"),
                                           [](AutomaticEditorWindow& editor) { editor.cmdOK->click(); });
     }},
    {"bus automatic cleared",
     "27",
     {111},
     [](RefusedCommand& t) {
         t.ui.answerMessage(Answer::Yes, t.text(13));
         t.told();
         t.windows.runCommand(QStringLiteral("mnu_bus_clear"));
     }},
    {"blue light",
     "27",
     {34, 35, 36, 37, 32, 33, 136, 137},
     savedIn("mnu_blaulicht", &Blaulicht::Speichern_Click)},
    {"light coupling", "27", {24, 60, 61}, savedIn("mnu_licht60", &Lichtfunktion::Command2_Click)},
    {"IR source", "27", {21}, savedIn("mnu_tsop", &TSOP::Command2_Click)},
    {"lane control", "27", {177}, savedIn("mnu_spur", &ZizoVoviziz::Command1_Click)},
    {"DCC address",
     "27",
     {3, 29, 21},
     [](RefusedCommand& t) {
         t.told();
         t.inWindow<DCC_Adresse>(QStringLiteral("mnu_dcc_adresse"), [](DCC_Adresse& address) {
             address.Erste_Adresse->setText(QStringLiteral("3"));
             address.Zweite_Adresse->setText(QStringLiteral("5"));
             address.Command1_Click();
         });
     }},
    {"battery thresholds",
     "27",
     {167, 168, 169, 170, 171},
     [](RefusedCommand& t) {
         t.told();
         emit t.widgets.Timer4->tick();
     }},
    {"module: light reaction", "80",
     QList<int>{39, 40, 41, 96, 100} + run(172, 176) + QList<int>{99, 98} + run(111, 118) + run(140, 170) +
         run(101, 108) + run(120, 127),
     savedIn("mnu_RCV_Servo", &Servo::Command1_Click)},
    {"module: general",
     "80",
     {98, 100},
     [](RefusedCommand& t) {
         t.ui.answerMessage(Answer::Ok, t.text(142));
         t.told();
         t.inWindow<Generell>(QStringLiteral("Generell"),
                              [](Generell& general) { general.Command1_Click(); });
     }},
    {"module: turnout",
     "80",
     {39},
     [](RefusedCommand& t) {
         t.told();
         t.inNextWindow<Weiche>([](Weiche& turnout) { turnout.Command1_Click(); });
         // The servo set-up of the turnout type the module holds follows; the user leaves it.
         t.inWindow<ServoSetup>(QStringLiteral("mnu_RCV_weiche"),
                                [](ServoSetup& setup) { setup.Command1_Click(); });
     }},
    {"module: toggle",
     "80",
     {39, 40, 41, 42, 98, 99, 100},
     savedIn("mnu_sonder_fct", &Toggle::Command1_Click)},
    {"module: servo positions", "80", {31, 32, 42}, savedIn("mnu_servo_setup", &ServoSetup::Command2_Click)},
    {"module: number evaluation", "80", QList<int>{100, 98} + run(120, 127),
     [](RefusedCommand& t) {
         t.ui.answerMessage(Answer::No, t.text(480));
         t.told();
         t.inWindow<EvaluationEditor>(QStringLiteral("mnu_auswerten_F"),
                                      [](EvaluationEditor& editor) { editor.Command1_Click(); });
     }},
    {"module: light preset",
     "80",
     {39, 40, 41, 96, 98, 99, 100},
     [](RefusedCommand& t) {
         // The servo positions are not set up yet, and what the preset sets: both confirmed.
         t.ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
         t.told();
         t.windows.runCommand(QStringLiteral("mnu_Pre_Licht3"));
     }},
};

std::string caseName(const testing::TestParamInfo<WritePath>& info)
{
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedCommand, testing::ValuesIn(kPaths), caseName);

} // namespace
