// Every write of the main window and of its windows, with a decoder of another kind connected in
// place of the one whose values the CV table holds.
#include "dialogs/automatics/automatic_editor_window.h"
#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/pre_fahrstufen.h"
#include "dialogs/receiver/generell.h"
#include "dialogs/receiver/servo.h"
#include "dialogs/receiver/servo_setup.h"
#include "dialogs/receiver/toggle.h"
#include "dialogs/receiver/weiche.h"
#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/dcc_adresse.h"
#include "dialogs/vehicle/lichtfunktion.h"
#include "dialogs/vehicle/tsop.h"
#include "firmware/wartung_write.h"
#include "tests/support/write_path_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cctype>
#include <functional>
#include <ostream>
#include <tuple>

namespace {

// What comes between the values typed for the decoder read and the path's write, with the other
// decoder connected.
enum class Between
{
    Nothing,
    ReadFailingItsCheckByte,
    RefusedSingleWrite,
};

class OtherDecoderWrites;

struct WritePath
{
    const char* name;
    // The decoder read and the one connected in its place: an MV07 and an MV05, or the XT module
    // and an MV07.
    QByteArray read, other;
    // The path, with every box it shows scripted: the refusal as `refusal` gives it.
    std::function<void(OtherDecoderWrites&)> act;
    // The boxes that refuse the other decoder: one for each write the user asks for.
    int refusals = 1;
    // What write-all asks after its confirmation list, about what the path left in the decoder.
    std::function<void(OtherDecoderWrites&)> writeAllAsks = {};
};

void PrintTo(const WritePath& path, std::ostream* out)
{
    *out << path.name;
}

class OtherDecoderWrites : public WritePathWindow,
                           public testing::WithParamInterface<std::tuple<WritePath, Between>>
{
  public:
    void SetUp() override
    {
        readForPaths(path().read, pathImage(path().read), typed());
        tableDecoderImage = pathImage(path().read);
        tableFamily = ctx.editor.tableFamily;
        ASSERT_TRUE(tableFamily.has_value());
    }

    const WritePath& path() const { return std::get<0>(GetParam()); }

    // The values typed for the decoder read; the windows write some of these CVs themselves.
    CvValues typed() const { return path().read == "80" ? CvValues{{1, 9}} : CvValues{{3, 9}, {48, 7}}; }

    // The one box that refuses the other decoder a write outside a series: the table's decoder and
    // the one that answered.
    QString refusal() const
    {
        return text(201) + "\r\n" + text(202) + (onModule() ? " MV-XT" : " MV07") + "\r\n\r\n" + answering() +
               "\r\n\r\n" + text(215);
    }
    // The start of the report of a series the other decoder stopped, which names both as well.
    QString seriesRefusal() const
    {
        return text(744) + "\r\n" + text(745) + (onModule() ? " MV-XT" : " MV07") + "\r\n" + answering();
    }
    QString answering() const { return text(onModule() ? 212 : 206); }

    void writeSingle()
    {
        ui.answerMessage(Answer::Ok, refusal());
        window.Einzelne_speichern_Click();
    }

    // The decoder read is connected again, holding what it has acknowledged.
    void tableDecoderBack()
    {
        sim.setFamily(path().read);
        sim.setImage(tableDecoderImage);
    }
    // The user swaps the decoder read for the other one in the middle of the path.
    void otherDecoderNow()
    {
        tableDecoderImage = sim.image();
        sim.setFamily(path().other);
        sim.setImage(defaultImage(path().other));
        otherFrom = sim.requests().size();
    }
    // A value the path types in the main window, before the writes it leads to.
    void typeInPath(int cv, int value)
    {
        type(cv, value);
        typedInPath[cv] = value;
    }

    // The values that wait to be written: those typed, less those the decoder read acknowledged
    // before the other one was connected.
    CvValues waiting() const
    {
        CvValues all = typed();
        for (const auto& [cv, value] : typedInPath)
            all[cv] = value;
        const QList<QByteArray> requests = sim.requests();
        for (qsizetype i = 1; i < std::min(otherFrom, requests.size()); ++i) {
            if (requests[i - 1] == "EWS" && requests[i].size() == 3)
                all.erase(quint8(requests[i][0]) + 1);
        }
        return all;
    }

    // The decoder read is connected again: write-all offers and writes exactly `waiting`.
    void expectWriteAllWrites(const CvValues& waiting)
    {
        tableDecoderBack();
        sim.clearRecords();
        ui.messages.clear();
        if (!onModule())
            ui.answerMessage(Answer::No, text(200));
        QStringList offered;
        confirmAll(&offered);
        if (path().writeAllAsks)
            path().writeAllAsks(*this);
        ui.answerMessage(Answer::Ok, text(onModule() ? 892 : 198))
            .answerMessage(Answer::Ok, text(onModule() ? 893 : 628));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(offeredValues(offered), waiting);
        for (const auto& [cv, value] : waiting)
            EXPECT_TRUE(sim.requests().contains(cvFrame(cv, value))) << "CV" << cv;
        EXPECT_EQ(sim.requests().count("EWS"), int(waiting.size())) << "no other CV is written";
    }

    // Nothing but identifications and reads reached the simulator once the other decoder was
    // connected: no write command, no frame.
    void expectNothingWritten() const
    {
        for (const QByteArray& request : sim.requests().mid(otherFrom))
            EXPECT_TRUE(request == "%" || request == "ER" || request == "RR") << request.toStdString();
    }

    std::optional<int> tableFamily;
    // The image the decoder read holds while the other one is connected.
    QByteArray tableDecoderImage;
    // The requests the simulator took before the other decoder was connected.
    qsizetype otherFrom = 0;
    CvValues typedInPath;
};

// After a read, values typed for the decoder read, and a decoder of another kind connected, the
// path sends that decoder nothing after its identification and names both decoders in one box,
// also when a read of the other decoder failed at its check byte or a single write was refused to
// it before; a path that meets the other decoder only after the decoder read took some of its
// writes asks nothing more of it either. The values typed and not taken stay marked, and they are
// what write-all offers and writes once the decoder read is back.
TEST_P(OtherDecoderWrites, WriteNothingIntoItAndKeepTheMarkedValues)
{
    sim.setFamily(path().other);
    sim.setImage(defaultImage(path().other));
    switch (std::get<1>(GetParam())) {
    case Between::Nothing:
        break;
    case Between::ReadFailingItsCheckByte:
        sim.setFault({SimFault::Kind::WrongCheckByte, "ER"});
        ui.answerMessage(Answer::Ok, text(273));
        window.runMenuCommand(QStringLiteral("mnu_read_all"));
        sim.setFault({});
        break;
    case Between::RefusedSingleWrite:
        writeSingle();
        break;
    }
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    expectNothingWritten();
    sim.clearRecords();
    ui.messages.clear();

    path().act(*this);

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    expectNothingWritten();
    const qsizetype refusals =
        std::count_if(ui.messages.begin(), ui.messages.end(), [this](const QString& m) {
            return m.startsWith(refusal()) || m.startsWith(seriesRefusal());
        });
    EXPECT_EQ(refusals, path().refusals) << shownMessages().toStdString();
    EXPECT_EQ(ctx.editor.tableFamily, tableFamily);
    const CvValues waiting = this->waiting();
    EXPECT_EQ(markedValues(*widgets.List1, text(301)), waiting);
    expectWriteAllWrites(waiting);
}

// A window's save, which writes its CVs as a series: the window `name` opens, `save` saves in it, and
// the series' report refuses the other decoder.
template <typename Window>
std::function<void(OtherDecoderWrites&)> seriesSavedIn(const char* name, void (Window::*save)())
{
    return [name, save](OtherDecoderWrites& t) {
        t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
        t.inWindow<Window>(QLatin1String(name), [save](Window& window) { (window.*save)(); });
    };
}

// The user swaps in the other decoder while the correction window of a turnout position is open,
// and takes position `option` there.
void correctionForTheOtherDecoder(OtherDecoderWrites& t, int option)
{
    t.inNextWindow<KorrekturDialog>([&t, option](KorrekturDialog& correction) {
        t.otherDecoderNow();
        correction.Option1[option]->setChecked(true);
        correction.Command1_Click();
    });
}

// Write-all after the four-way type was taken, with the positions as they were: the user leaves
// both corrections it offers.
void leaveBothCorrections(OtherDecoderWrites& t)
{
    for (const int message : {178, 179}) {
        t.ui.answerMessage(Answer::Ok, t.text(message));
        t.inNextWindow<KorrekturDialog>([](KorrekturDialog& correction) { correction.Command2_Click(); });
    }
}

const WritePath kPaths[] = {
    {"single write", "27", "15", [](OtherDecoderWrites& t) { t.writeSingle(); }},
    {"write-all", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.refusal());
         t.window.Alle_speichern_Click();
     }},
    {"write-all direct", "27", "15",
     [](OtherDecoderWrites& t) {
         t.widgets.Alle_speichern->setText(captionText(t.ctx, 886));
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.window.Alle_speichern_Click();
     }},
    {"module: write-all", "80", "27",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.refusal());
         t.window.Alle_speichern_Click();
     }},
    // The four-way type is taken; the other decoder is connected while the start position's
    // correction is chosen.
    {"module: single write's turnout correction", "80", "27",
     [](OtherDecoderWrites& t) {
         t.tableDecoderBack();
         t.typeInPath(39, 4);
         t.confirmedWrite(39);
         t.ui.answerMessage(Answer::Ok, t.text(178));
         correctionForTheOtherDecoder(t, 5);
         t.ui.answerMessage(Answer::Ok, t.refusal());
         t.window.Einzelne_speichern_Click();
     },
     1, leaveBothCorrections},
    {"module: write-all's turnout correction", "80", "27",
     [](OtherDecoderWrites& t) {
         t.tableDecoderBack();
         t.typeInPath(39, 4);
         t.typeInPath(43, 10);
         t.confirmAll();
         t.ui.answerMessage(Answer::Ok, t.text(178));
         correctionForTheOtherDecoder(t, 5);
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.window.Alle_speichern_Click();
     },
     1, leaveBothCorrections},
    {"module: turnout window's correction", "80", "27",
     [](OtherDecoderWrites& t) {
         t.tableDecoderBack();
         t.inNextWindow<Weiche>([](Weiche& turnout) {
             turnout.Wert0[4]->setChecked(true);
             turnout.Command1_Click();
         });
         t.confirmedWrite(39);
         t.ui.answerMessage(Answer::Ok, t.text(178));
         correctionForTheOtherDecoder(t, 5);
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.windows.runCommand(QStringLiteral("mnu_RCV_weiche"));
     },
     1, leaveBothCorrections},
    {"the c key", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerInput(QStringLiteral("48")).answerInput(QStringLiteral("30"));
         t.ui.answerMessage(Answer::Ok, t.refusal());
         QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
         QCoreApplication::sendEvent(t.widgets.Start, &key);
     }},
    {"reset", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerInput(QStringLiteral("3"));
         t.ui.answerMessage(Answer::Yes, t.text(88));
         t.ui.answerMessage(Answer::Ok, t.refusal());
         t.window.runMenuCommand(QStringLiteral("mnu_reset"));
     }},
    {"speed steps taken over", "27", "15",
     [](OtherDecoderWrites& t) {
         ASSERT_TRUE(t.takeOverStandardCurve()) << t.shownMessages().toStdString();
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.window.Einzelne_speichern_Click();
         EXPECT_TRUE(t.ctx.editor.fahrstufen_uebernommen) << "the table still waits";
     }},
    {"braking editor", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.inWindow<Bremsen>(QStringLiteral("mnu_bremsen"), [](Bremsen& bremsen) {
             bremsen.findChild<QAction*>(QStringLiteral("mnu_CI26"))->trigger();
             bremsen.OKButton_Click();
         });
     }},
    {"speed-step preset", "27", "15", seriesSavedIn("mnu_FS_CI26_1", &Pre_Fahrstufen::Command1_Click)},
    {"bus automatic", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Yes, t.text(257));
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.inWindow<AutomaticEditorWindow>(QStringLiteral("Busautomatik"),
                                           [](AutomaticEditorWindow& editor) { editor.cmdOK->click(); });
     }},
    {"bus automatic cleared", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Yes, t.text(13)).answerMessage(Answer::Ok, t.seriesRefusal());
         t.windows.runCommand(QStringLiteral("mnu_bus_clear"));
     }},
    {"blue light", "27", "15", seriesSavedIn("mnu_blaulicht", &Blaulicht::Speichern_Click)},
    {"light coupling", "27", "15", seriesSavedIn("mnu_licht60", &Lichtfunktion::Command2_Click)},
    {"IR source", "27", "15", seriesSavedIn("mnu_tsop", &TSOP::Command2_Click)},
    {"DCC address", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.inWindow<DCC_Adresse>(QStringLiteral("mnu_dcc_adresse"), [](DCC_Adresse& address) {
             address.Erste_Adresse->setText(QStringLiteral("3"));
             address.Zweite_Adresse->setText(QStringLiteral("5"));
             address.Command1_Click();
         });
     }},
    {"maintenance entry", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.refusal());
         t.inWindow<WartungWrite>(QStringLiteral("mnu_wartung_save"), [](WartungWrite& entry) {
             entry.pauseSeconds = 0;
             entry.List1_DblClick(7);
             entry.Command1_Click();
         });
     }},
    {"battery thresholds", "27", "15",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         // The thresholds a battery decoder's read worked out, written as the timer ticks.
         emit t.widgets.Timer4->tick();
     }},
    {"module: servo", "80", "27", seriesSavedIn("mnu_RCV_Servo", &Servo::Command1_Click)},
    {"module: general", "80", "27",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.text(142));
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.inWindow<Generell>(QStringLiteral("Generell"),
                              [](Generell& general) { general.Command1_Click(); });
     }},
    {"module: turnout", "80", "27", seriesSavedIn("mnu_RCV_weiche", &Weiche::Command1_Click)},
    {"module: toggle", "80", "27", seriesSavedIn("mnu_sonder_fct", &Toggle::Command1_Click)},
    {"module: live servo position", "80", "27",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.refusal());
         t.inWindow<ServoSetup>(QStringLiteral("mnu_servo_setup"),
                                [](ServoSetup& setup) { setup.Command1_Click(); });
     }},
    {"module: servo positions saved", "80", "27",
     [](OtherDecoderWrites& t) {
         t.ui.answerMessage(Answer::Ok, t.refusal()).answerMessage(Answer::Ok, t.seriesRefusal());
         t.inWindow<ServoSetup>(QStringLiteral("mnu_servo_setup"),
                                [](ServoSetup& setup) { setup.Command2_Click(); });
     },
     2},
    {"module: light preset", "80", "27",
     [](OtherDecoderWrites& t) {
         // The servo positions are not set up yet, and what the preset sets: both confirmed.
         t.ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
         t.ui.answerMessage(Answer::Ok, t.seriesRefusal());
         t.windows.runCommand(QStringLiteral("mnu_Pre_Licht3"));
     }},
};

std::string caseName(const testing::TestParamInfo<std::tuple<WritePath, Between>>& info)
{
    std::string name;
    for (const char c : std::string(std::get<0>(info.param).name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const char* const between[] = {"", "_after_a_failed_read", "_after_a_refused_write"};
    return name + between[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Paths, OtherDecoderWrites,
                         testing::Combine(testing::ValuesIn(kPaths),
                                          testing::Values(Between::Nothing, Between::ReadFailingItsCheckByte,
                                                          Between::RefusedSingleWrite)),
                         caseName);

} // namespace
