// Every window that writes a series of CVs, cut short after the decoder acknowledged some of them:
// what the decoder took is its value from then on, whatever became of the read meant to follow.
#include "dialogs/automatics/automatic_editor_window.h"
#include "dialogs/driving/bremsen.h"
#include "dialogs/driving/pre_fahrstufen.h"
#include "dialogs/evaluation/evaluation_editor.h"
#include "dialogs/receiver/generell.h"
#include "dialogs/receiver/servo.h"
#include "dialogs/receiver/toggle.h"
#include "dialogs/receiver/weiche.h"
#include "dialogs/vehicle/blaulicht.h"
#include "dialogs/vehicle/dcc_adresse.h"
#include "dialogs/vehicle/lichtfunktion.h"
#include "link/korrektur_dialog.h"
#include "tests/support/write_path_window.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <cctype>
#include <functional>
#include <ostream>
#include <tuple>

namespace {

// How the series is cut short once the decoder has acknowledged the path's first frames.
enum class Cut
{
    LineLost,     // the module falls silent
    OtherDecoder, // a decoder of another kind answers the next identification
};

class CutSeries;

struct SeriesPath
{
    const char* name;
    QByteArray read; // the decoder read: an MV07 or the XT module
    // The frames the decoder acknowledges before the cut; the path's series is longer.
    int acknowledged;
    // The path, with every box it shows scripted: the cut as cutReport() tells it.
    std::function<void(CutSeries&)> act;
    // What write-all asks after its confirmation list, about what the cut left in the decoder.
    std::function<void(CutSeries&)> writeAllAsks = {};
    // How the decoder read differs from the path image, where it does.
    std::function<void(QByteArray&)> decoder = {};
};

void PrintTo(const SeriesPath& path, std::ostream* out)
{
    *out << path.name;
}

class CutSeries : public WritePathWindow, public testing::WithParamInterface<std::tuple<SeriesPath, Cut>>
{
  public:
    void SetUp() override
    {
        QByteArray image = pathImage(path().read);
        if (path().decoder)
            path().decoder(image);
        readForPaths(path().read, image, typed());
    }

    const SeriesPath& path() const { return std::get<0>(GetParam()); }
    Cut cut() const { return std::get<1>(GetParam()); }

    // The values typed before the path; some windows write these CVs themselves.
    CvValues typed() const
    {
        return path().read == "80" ? CvValues{{1, 9}} : CvValues{{3, 9}, {24, 7}, {48, 7}};
    }

    // The module falls silent, or a decoder of another kind answers, once the decoder has
    // acknowledged the path's first frames.
    void cutAfterTheFirstFrames()
    {
        SimFault fault;
        fault.afterFrames = path().acknowledged;
        if (cut() == Cut::LineLost) {
            fault.kind = SimFault::Kind::Silence;
        } else {
            fault.kind = SimFault::Kind::OtherFamily;
            fault.step = "%";
            fault.otherFamily = onModule() ? "27" : "15";
        }
        sim.setFault(fault);
    }

    // The box that tells the cut: the time-out, or the series' report naming both decoders.
    QString cutReport() const
    {
        if (cut() == Cut::LineLost)
            return text(onModule() ? 950 : 233);
        const char* decoder = onModule() ? " MV-XT" : path().read == "28" ? " MV08" : " MV07";
        return text(744) + "\r\n" + text(745) + decoder + "\r\n" + text(onModule() ? 212 : 206);
    }
    // The image byte of the CV as the simulator lays out the decoder read, 0 for none.
    int positionOf(int cv) const
    {
        return layouts::positionOf(layouts::layoutOf(path().read), cv, sim.image());
    }

    // The CV and every CV that shows the same image byte, as the simulator lays the decoder out.
    QList<int> cvsOfTheByte(int cv) const
    {
        const int position = positionOf(cv);
        QList<int> cvs{cv};
        for (int other = 1; other <= 256 && position != 0; ++other) {
            if (other != cv && positionOf(other) == position)
                cvs << other;
        }
        return cvs;
    }

    // The value the main window's bit boxes add up to.
    int shownBits() const
    {
        int bits = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (window.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(1 << bit))->isChecked())
                bits |= 1 << bit;
        }
        return bits;
    }

    // The value each CV line of the main list shows ("CV48 = 20", a mark aside), by CV.
    CvValues shownValues() const
    {
        static const QRegularExpression cvLine(QStringLiteral("^CV(\\d+) *= (\\d+)( |$)"));
        CvValues shown;
        for (int row = 0; row < widgets.List1->count(); ++row) {
            const auto match = cvLine.match(widgets.List1->item(row)->text());
            if (match.hasMatch())
                shown.emplace(match.captured(1).toInt(), match.captured(2).toInt());
        }
        return shown;
    }

    // The CV frames the module took, in order: what the decoder acknowledged before the cut.
    CvValues writtenFrames(QList<int>* order = nullptr) const
    {
        CvValues frames;
        const QList<QByteArray> requests = sim.requests();
        for (qsizetype i = 1; i < requests.size(); ++i) {
            if (requests[i - 1] != "EWS" || requests[i].size() != 3)
                continue;
            const int cv = quint8(requests[i][0]) + 1;
            frames[cv] = quint8(requests[i][1]);
            if (order)
                *order << cv;
        }
        return frames;
    }

    // Write-all with the decoder read connected again: the values its confirmation list offers,
    // all of them written. The speed steps are asked for unless a taken-over table still waits,
    // whose steps the list shows as values, not as marks.
    CvValues writeAll()
    {
        ui.messages.clear();
        if (!onModule())
            ui.answerMessage(ctx.editor.fahrstufen_uebernommen ? Answer::No : Answer::Yes, text(200));
        QStringList offered;
        confirmAll(&offered);
        if (path().writeAllAsks)
            path().writeAllAsks(*this);
        ui.answerMessage(Answer::Ok, text(onModule() ? 892 : 198))
            .answerMessage(Answer::Ok, text(onModule() ? 893 : 628));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        return offeredValues(offered);
    }
};

// After a series that the decoder acknowledged in part, then lost its line or found another kind
// of decoder answering, the main list marks exactly what write-all offers once the decoder is back,
// and write-all writes none of the acknowledged CVs again: neither the value typed before nor the
// one the decoder held before the window comes back over what the window wrote, nor one of a CV
// that shares its byte. The value box and bit boxes of a CV that shows an acknowledged byte show
// what the decoder took.
TEST_P(CutSeries, WriteAllOffersTheMarkedValuesAndUndoesNothingAcknowledged)
{
    cutAfterTheFirstFrames();
    path().act(*this);
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    QList<int> order;
    const CvValues acknowledged = writtenFrames(&order);
    ASSERT_EQ(order.size(), path().acknowledged) << "the series was cut after its first frames";

    sim.setFault({});
    sim.clearRecords();
    const CvValues marked = markedValues(*widgets.List1, text(301));
    for (const auto& [cv, value] : typed()) {
        if (acknowledged.count(cv) == 0) {
            EXPECT_EQ(marked.count(cv) ? marked.at(cv) : -1, value) << "CV" << cv << " typed and not written";
        }
    }
    const CvValues shown = shownValues();
    const int shownCv = widgets.CV_Nummer->currentIndex() + 1;
    for (const auto& [cv, value] : acknowledged) {
        EXPECT_EQ(marked.count(cv), 0u) << "CV" << cv << " = " << value << " was acknowledged";
        for (const int same : cvsOfTheByte(cv)) {
            if (same == cv || shown.count(same)) {
                EXPECT_EQ(shown.count(same) ? shown.at(same) : -1, value) << "the line of CV" << same;
            }
        }
        if (cvsOfTheByte(cv).contains(shownCv)) {
            EXPECT_EQ(widgets.CV_Wert->text(), QString::number(value)) << "the value box of CV" << shownCv;
            if (widgets.Check1->isEnabled()) {
                EXPECT_EQ(shownBits(), value) << "the bit boxes of CV" << shownCv;
            }
        }
    }

    EXPECT_EQ(writeAll(), marked);
    const CvValues rewritten = writtenFrames();
    for (const auto& [cv, value] : acknowledged) {
        for (const int same : cvsOfTheByte(cv))
            EXPECT_EQ(rewritten.count(same), 0u) << "CV" << same << " written over CV" << cv;
        if (const int position = positionOf(cv)) {
            EXPECT_EQ(quint8(sim.image()[position - 1]), value) << "the byte of CV" << cv;
        }
    }
    for (const auto& [cv, value] : marked)
        EXPECT_TRUE(sim.requests().contains(cvFrame(cv, value))) << "CV" << cv;
    EXPECT_EQ(sim.requests().count("EWS"), int(marked.size())) << "no other CV is written";
}

// A window's save, which writes its CVs as a series: the window `name` opens, `save` saves in it,
// and the series' report tells the cut; the read after the window is left out.
template <typename Window>
std::function<void(CutSeries&)> seriesSavedIn(const char* name, void (Window::*save)())
{
    return [name, save](CutSeries& t) {
        t.ui.answerMessage(Answer::Ok, t.cutReport());
        t.inWindow<Window>(QLatin1String(name), [save](Window& window) { (window.*save)(); });
    };
}

// A battery decoder (bit 5 of CV22) of the MV07 or MV08 with firmware variant 4. Its speed table
// is 28 words, step k in bytes 969 - 2k and 970 - 2k, scaled so that step 28 equals the reference
// in byte 795: step k is the word 36k, and the reference 100.
void firmware4Battery(QByteArray& image)
{
    image[73 - 1] = 4;
    image[62 - 1] = 32;
    image[795 - 1] = 100;
    for (int step = 1; step <= 28; ++step) {
        const int word = 36 * step;
        image[969 - 2 * step - 1] = char(word / 256);
        image[970 - 2 * step - 1] = char(word % 256);
    }
}

const SeriesPath kPaths[] = {
    {"write-all", "27", 1,
     [](CutSeries& t) {
         t.ui.answerMessage(Answer::Yes, t.text(200));
         t.confirmAll();
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.window.Alle_speichern_Click();
     }},
    {"write-all direct", "27", 1,
     [](CutSeries& t) {
         t.widgets.Alle_speichern->setText(captionText(t.ctx, 886));
         t.confirmedWrite(3);
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.window.Alle_speichern_Click();
     }},
    // The top step is written after the decoder connected is measured: the cut meets the measure.
    {"write-all direct with a top step", "27", 1,
     [](CutSeries& t) {
         t.type(5, 150);
         t.widgets.Alle_speichern->setText(captionText(t.ctx, 886));
         t.confirmedWrite(3);
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.window.Alle_speichern_Click();
     }},
    {"speed steps taken over, cut at the measure before step 28", "27", 27,
     [](CutSeries& t) {
         ASSERT_TRUE(t.takeOverStandardCurve()) << t.shownMessages().toStdString();
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.window.Einzelne_speichern_Click();
         EXPECT_TRUE(t.ctx.editor.fahrstufen_uebernommen) << "step 28 still waits";
     }},
    // The module checks the turnout positions, and reads, after every CV it writes.
    {"module: write-all", "80", 1,
     [](CutSeries& t) {
         t.type(41, 1);
         t.confirmAll();
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.window.Alle_speichern_Click();
     }},
    {"speed steps taken over and written", "27", 5,
     [](CutSeries& t) {
         ASSERT_TRUE(t.takeOverStandardCurve()) << t.shownMessages().toStdString();
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.window.Einzelne_speichern_Click();
         EXPECT_TRUE(t.ctx.editor.fahrstufen_uebernommen) << "the steps not written still wait";
     }},
    {"braking editor", "27", 1,
     [](CutSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.inWindow<Bremsen>(QStringLiteral("mnu_bremsen"), [](Bremsen& bremsen) {
             bremsen.findChild<QAction*>(QStringLiteral("mnu_CI26"))->trigger();
             bremsen.OKButton_Click();
         });
     }},
    {"speed-step preset", "27", 1, seriesSavedIn("mnu_FS_CI26_1", &Pre_Fahrstufen::Command1_Click)},
    {"bus automatic", "27", 2,
     [](CutSeries& t) {
         t.ui.answerMessage(Answer::Yes, t.text(257));
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.inWindow<AutomaticEditorWindow>(QStringLiteral("Busautomatik"),
                                           [](AutomaticEditorWindow& editor) { editor.cmdOK->click(); });
     }},
    {"blue light", "27", 1,
     [](CutSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.inWindow<Blaulicht>(QStringLiteral("mnu_blaulicht"), [](Blaulicht& lights) {
             lights.Fabrik_Click(0);
             lights.Speichern_Click();
         });
     }},
    // CV24 = 144 (brake light and reversing light), where CV116 shows the same byte. The main
    // window shows CV24 with the value typed for it.
    {"light coupling", "27", 1,
     [](CutSeries& t) {
         t.type(24, 7);
         t.confirmedWrite(24);
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.inWindow<Lichtfunktion>(QStringLiteral("mnu_licht60"), [](Lichtfunktion& coupling) {
             coupling.CV24[0]->setChecked(true);
             coupling.CV24[3]->setChecked(true);
             coupling.Command2_Click();
         });
     }},
    // The MV07 and MV08 with firmware variant 4 keep CV5, the reference of their scaled speed table,
    // in the byte of CV164; the read after its write is cut, and where another decoder answers it
    // finds no image of that decoder's. The new reference moves every step, which write-all, with
    // the steps asked for, finds as the decoder holds them. Write-all, which leaves CV164 to the
    // single write, follows with CV5 shown.
    {"firmware 4: CV164",
     "27",
     1,
     [](CutSeries& t) {
         t.type(164, 200);
         t.confirmedWrite(164);
         t.ui.answerMessage(Answer::Ok, t.cut() == Cut::LineLost ? t.cutReport() : t.text(273));
         t.window.Einzelne_speichern_Click();
         t.window.selectCvIndex(5 - 1);
     },
     {},
     firmware4Battery},
    {"firmware 4: CV5",
     "28",
     1,
     [](CutSeries& t) {
         t.type(5, 200);
         t.confirmedWrite(5);
         t.ui.answerMessage(Answer::Ok, t.cut() == Cut::LineLost ? t.cutReport() : t.text(273));
         t.window.Einzelne_speichern_Click();
     },
     {},
     firmware4Battery},
    {"firmware 4: CV5 in write-all",
     "27",
     2,
     [](CutSeries& t) {
         t.type(5, 50);
         t.ui.answerMessage(Answer::Yes, t.text(200));
         t.confirmAll();
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.window.Alle_speichern_Click();
     },
     {},
     firmware4Battery},
    {"DCC address", "27", 1,
     [](CutSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.inWindow<DCC_Adresse>(QStringLiteral("mnu_dcc_adresse"), [](DCC_Adresse& address) {
             address.Erste_Adresse->setText(QStringLiteral("3"));
             address.Zweite_Adresse->setText(QStringLiteral("5"));
             address.Command1_Click();
         });
     }},
    {"battery thresholds", "27", 2,
     [](CutSeries& t) {
         // The thresholds a battery decoder's read worked out, written as the timer ticks.
         t.ctx.decoding.cv167_wert = 101;
         t.ctx.decoding.cv168_wert = 102;
         t.ctx.decoding.cv169_wert = 103;
         t.ctx.decoding.cv170_wert = 104;
         t.ctx.decoding.cv171_wert = 105;
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         emit t.widgets.Timer4->tick();
     }},
    // The single write of CV24 = 1 on a module of version 3 brings CV98 along with bits 16 and 32
    // cleared, built on the value typed for it; the cut comes before CV98, which goes on waiting.
    {"module: CV24 with CV98",
     "80",
     1,
     [](CutSeries& t) {
         t.type(98, 5);
         t.type(24, 1);
         t.confirmedWrite(24);
         t.ui.answerMessage(Answer::Ok, t.cut() == Cut::LineLost ? t.cutReport() : t.text(201));
         t.window.Einzelne_speichern_Click();
         EXPECT_EQ(markedValues(*t.widgets.List1, t.text(301)), (CvValues{{1, 9}, {98, 5}}));
     },
     {},
     [](QByteArray& image) { image[480 - 1] = 3; }},
    {"module: servo", "80", 3, seriesSavedIn("mnu_RCV_Servo", &Servo::Command1_Click)},
    {"module: general", "80", 1,
     [](CutSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.text(142));
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.inWindow<Generell>(QStringLiteral("Generell"), [](Generell& general) {
             general.NU_128_Click();
             general.Command1_Click();
         });
     }},
    // The four-way turnout: its type and the start position it takes are written, the cut comes
    // with the reset position. Write-all finds that position unfit for the type the decoder holds,
    // and the user leaves it.
    {"module: turnout", "80", 2,
     [](CutSeries& t) {
         t.confirmedWrite(39);
         t.ui.answerMessage(Answer::Ok, t.text(178));
         t.confirmedWrite(40);
         t.ui.answerMessage(Answer::Ok, t.text(179));
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.inNextWindow<Weiche>([](Weiche& turnout) {
             turnout.Wert0[4]->setChecked(true);
             turnout.Command1_Click();
         });
         t.takeCorrection(5); // 16
         t.takeCorrection(6); // 32
         t.windows.open(QStringLiteral("Weiche"));
     },
     [](CutSeries& t) {
         t.ui.answerMessage(Answer::Ok, t.text(179));
         t.inNextWindow<KorrekturDialog>([](KorrekturDialog& correction) { correction.Command2_Click(); });
     }},
    {"module: toggle", "80", 4, seriesSavedIn("mnu_sonder_fct", &Toggle::Command1_Click)},
    {"module: number evaluation", "80", 3,
     [](CutSeries& t) {
         t.ui.answerMessage(Answer::No, t.text(480));
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.inWindow<EvaluationEditor>(QStringLiteral("mnu_auswerten_F"),
                                      [](EvaluationEditor& editor) { editor.Command1_Click(); });
     }},
    {"module: light preset", "80", 5,
     [](CutSeries& t) {
         // The servo positions are not set up yet, and what the preset sets: both confirmed.
         t.ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
         t.ui.answerMessage(Answer::Ok, t.cutReport());
         t.windows.runCommand(QStringLiteral("mnu_Pre_Licht3"));
     }},
};

// An MV07 read, whose speed table the user takes over in the speed-step editor.
class TakenOverTable : public WritePathWindow
{
  public:
    void SetUp() override
    {
        readForPaths("27", defaultImage("27"));
        ASSERT_TRUE(takeOverStandardCurve()) << shownMessages().toStdString();
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        sim.clearRecords();
    }
};

// Once the decoder has acknowledged every step of the table, the table is written, also when the
// read after the writes fails its check byte: the exit has nothing to ask about it.
TEST_F(TakenOverTable, EveryStepAcknowledgedIsWrittenThoughTheReadAfterFails)
{
    // The measure before step 28 comes whole; the read after the last step does not.
    SimFault damagedRead{SimFault::Kind::WrongCheckByte, "ER"};
    damagedRead.afterFrames = 28;
    sim.setFault(damagedRead);
    ui.answerMessage(Answer::Ok, text(198)).answerMessage(Answer::Ok, text(273));
    window.Einzelne_speichern_Click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(sim.requests().count("EWS"), 28);

    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen) << "every step was acknowledged: the table is written";
    ui.messages.clear();
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);
    EXPECT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
}

// A read between the take-over and write-all finds the steps the decoder holds already: they are
// written, and write-all sends the others. Once the decoder has acknowledged those, the table is
// written, though the read after write-all fails its check byte.
TEST_F(TakenOverTable, StepsTheDecoderHeldAtAReadCountAsWrittenThoughTheReadAfterWriteAllFails)
{
    // The decoder holds steps 1 to 24 of the table taken over, and its own 25 to 28.
    QByteArray image = sim.image();
    for (int step = 1; step <= 24; ++step) {
        const int cv = 98 - step;
        image[layouts::positionOf(layouts::Layout::OneKilobyte, cv) - 1] =
            char(ctx.editor.cv_tabelle(cv, 2).toInt());
    }
    sim.setImage(image);
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_TRUE(ctx.editor.fahrstufen_uebernommen);

    // The read-back before the writes comes whole, the read after them does not.
    SimFault damagedRead{SimFault::Kind::WrongCheckByte, "ER"};
    damagedRead.afterFrames = 1;
    sim.setFault(damagedRead);
    sim.clearRecords();
    ui.answerMessage(Answer::Yes, text(200));
    confirmAll();
    ui.answerMessage(Answer::Ok, text(198))
        .answerMessage(Answer::Ok, text(628))
        .answerMessage(Answer::Ok, text(273));
    window.Alle_speichern_Click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(sim.requests().count("EWS"), 4) << "steps 25 to 28 alone were sent";

    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen) << "every step is in the decoder: the table is written";
    ui.messages.clear();
    EXPECT_THROW(window.runMenuCommand(QStringLiteral("mnu_exit")), ProgramEnded);
    EXPECT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
}

// A read after writes that another decoder cut short gives the steps not written back to the
// table, where they still wait: a later write-all that the decoder takes only in part leaves the
// table taken over.
TEST_F(TakenOverTable, StepsAReadGivesBackWaitTillTheDecoderTakesThem)
{
    const QString cut = text(744) + "\r\n" + text(745) + " MV07\r\n" + text(206);
    const auto cutAfter = [this](int frames) {
        SimFault otherDecoder{SimFault::Kind::OtherFamily, "%", "15"};
        otherDecoder.afterFrames = frames;
        sim.setFault(otherDecoder);
    };
    cutAfter(5);
    ui.answerMessage(Answer::Ok, cut);
    window.Einzelne_speichern_Click();
    sim.setFault({});
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_TRUE(ctx.editor.fahrstufen_uebernommen);

    cutAfter(1);
    ui.answerMessage(Answer::Yes, text(200));
    confirmAll();
    ui.answerMessage(Answer::Ok, cut);
    window.Alle_speichern_Click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(sim.requests().count("EWS"), 6);
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen) << "the steps not written still wait";
}

std::string caseName(const testing::TestParamInfo<std::tuple<SeriesPath, Cut>>& info)
{
    std::string name;
    for (const char c : std::string(std::get<0>(info.param).name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + (std::get<1>(info.param) == Cut::LineLost ? "_line_lost" : "_another_decoder");
}

INSTANTIATE_TEST_SUITE_P(Paths, CutSeries,
                         testing::Combine(testing::ValuesIn(kPaths),
                                          testing::Values(Cut::LineLost, Cut::OtherDecoder)),
                         caseName);

} // namespace
