#include "app/main_controls.h"
#include "dialogs/receiver/information.h"
#include "dialogs/receiver/receiver_test_support.h"
#include "dialogs/receiver/toggle.h"
#include "dialogs/receiver/toggle_model.h"
#include "dialogs/receiver/turnout_model.h"
#include "dialogs/receiver/weiche.h"
#include "link/korrektur_dialog.h"
#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "platform/title_width.h"
#include "texts/language_files.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class WeicheWindow : public ReceiverTest
{
  protected:
    WeicheWindow() { ctx.editor.decoder_gelesen = true; }

    std::unique_ptr<Weiche> open(const char* cv39, const char* cv40 = "0", const char* cv41 = "0")
    {
        setCv(39, QLatin1String(cv39));
        setCv(40, QLatin1String(cv40));
        setCv(41, QLatin1String(cv41));
        return std::make_unique<Weiche>(ctx, recorder.link(ctx),
                                        Weiche::Corrections{[this] { zeige_korrektur40(ctx, noControls); },
                                                            [this] { zeige_korrektur41(ctx, noControls); }});
    }

    static int selected(const Weiche& w)
    {
        for (int index = 2; index <= 4; ++index) {
            if (w.Wert0[std::size_t(index)]->isChecked())
                return index;
        }
        return 0;
    }

    // The correction window picks the option of `value` (or cancels with -1).
    void correctTo(int value)
    {
        ui.onModal([value](QDialog& dialog) {
            auto& korrektur = dynamic_cast<KorrekturDialog&>(dialog);
            if (value < 0) {
                korrektur.Command2_Click();
                return 0;
            }
            const int options[] = {0, 1, 2, 4, 8, 16, 32, 64, 128};
            for (int i = 0; i < 9; ++i) {
                if (options[i] == value)
                    korrektur.Option1[std::size_t(i)]->setChecked(true);
            }
            korrektur.Command1_Click();
            return 1;
        });
    }

    NoMainControls noControls;
};

// The type preselected from CV39's bits is what the save writes; the box shows that value, and the
// stored value where no type fits.
TEST_F(WeicheWindow, PreselectsTheTypeFromCv39AndShowsTheValueTheSaveWrites)
{
    const struct
    {
        const char* cv39;
        int option;
        const char* box;
    } cases[] = {{"4", 4, "4"}, {"3", 3, "3"}, {"2", 2, "2"}, {"6", 2, "2"}, {"7", 3, "3"},
                 {"5", 4, "4"}, {"1", 0, "1"}, {"0", 0, "0"}, {"", 0, "0"}};
    for (const auto& c : cases) {
        auto w = open(c.cv39);
        EXPECT_EQ(selected(*w), c.option) << c.cv39;
        EXPECT_EQ(w->CV39->text(), QLatin1String(c.box)) << c.cv39;
    }
}

TEST_F(WeicheWindow, PositionRangesOfTheTypes)
{
    EXPECT_EQ(positionRange(QStringLiteral("2"))->high, 1);
    EXPECT_EQ(positionRange(QStringLiteral("3"))->low, 2);
    EXPECT_EQ(positionRange(QStringLiteral("3"))->high, 8);
    EXPECT_EQ(positionRange(QStringLiteral("4"))->low, 16);
    EXPECT_EQ(positionRange(QStringLiteral("4"))->high, 128);
    EXPECT_FALSE(positionRange(QStringLiteral("5")));
    EXPECT_FALSE(positionRange(QStringLiteral("04")));
}

TEST_F(WeicheWindow, AChosenTypeOverridesTheTypedValue)
{
    auto w = open("2", "0", "1");
    w->Wert0[3]->click();
    EXPECT_EQ(w->CV39->text(), QStringLiteral("3"));
    w->CV39->setText(QStringLiteral("9"));
    // The read is a stand-in here: the table keeps the two-way turnout whose positions fit.
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 39  M891"));
    w->Command1_Click();
    EXPECT_EQ(recorder.log, (QStringList{"w39=3", "read", "read"}));
    EXPECT_FALSE(w->result().cancelled);
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(WeicheWindow, ATypeWithoutPositionsClosesAfterTheFirstRead)
{
    auto w = open("0");
    w->CV39->setText(QStringLiteral("5"));
    setCv(39, QStringLiteral("5"));
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 39  M891"));
    w->Command1_Click();
    EXPECT_EQ(recorder.log, (QStringList{"w39=5", "read"}));
    EXPECT_FALSE(w->result().cancelled);
}

TEST_F(WeicheWindow, PositionsOutsideTheTypeAreCorrected)
{
    auto w = open("4", "8", "0");
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 39  M891"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M178"));
    correctTo(32);
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 40  M891"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M179"));
    correctTo(-1);
    w->Command1_Click();
    // CV41 is checked by the value of the first read; its correction was cancelled.
    EXPECT_EQ(recorder.log, (QStringList{"w39=4", "read", "w40=32", "read"}));
    EXPECT_FALSE(ctx.results.korrektur_ok);
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(WeicheWindow, NoModuleReadOrAValueTheModuleCannotTakeWritesNothing)
{
    ctx.editor.decoder_gelesen = false;
    auto w = open("3");
    ui.answerMessage(Answer::Ok, QStringLiteral("M180\r\nM181"));
    w->Command1_Click();
    EXPECT_EQ(ui.lastRequest().icon, Icon::Information);
    EXPECT_TRUE(w->result().cancelled);

    ctx.editor.decoder_gelesen = true;
    for (const char* typed : {"x", "256", "-1", "2.5", ""}) {
        auto typedWindow = open("1");
        typedWindow->CV39->setText(QLatin1String(typed));
        ui.answerMessage(Answer::Ok, QStringLiteral("M191"));
        typedWindow->Command1_Click();
    }
    EXPECT_TRUE(recorder.log.isEmpty());
    EXPECT_TRUE(ui.allUsed());

    auto cancelled = open("3");
    cancelled->Command2_Click();
    EXPECT_TRUE(cancelled->result().cancelled);
    EXPECT_TRUE(recorder.log.isEmpty());
}

// The turnout window on a simulated module. The read of all CVs is a stand-in that leaves the
// table as it is.
class WeicheOnModule : public WeicheWindow
{
  protected:
    WeicheOnModule()
    {
        QString error;
        if (!sim.start(&error))
            ADD_FAILURE() << "no simulated module: " << qPrintable(error);
        ctx.link.com_geraet = sim.devicePath();
        useAnsweringModuleTimers(ctx.link);
    }
    ~WeicheOnModule() override { ctx.link.MSComm1.close(); }

    // The positions suit the three-way turnout the table keeps unless others are given: no
    // correction is asked for the type the module takes.
    std::unique_ptr<Weiche> openOnModule(const char* cv39, const char* cv40 = "4", const char* cv41 = "4")
    {
        setCv(39, QLatin1String(cv39));
        setCv(40, QLatin1String(cv40));
        setCv(41, QLatin1String(cv41));
        return std::make_unique<Weiche>(ctx, moduleLink(ctx, haupt, [] {}), Weiche::Corrections{});
    }

    // The frames that write `value` into `cv`, as the module receives them.
    static QList<QByteArray> written(int cv, int value)
    {
        return {"%", "EWS", Protocol::bytes({cv - 1, value, cv - 1 + value})};
    }

    DecoderSim sim{"80"};
    FakeMainControls haupt;
};

// What the box shows is what the module gets: a typed type selects its option, any other value
// leaves none selected. The write is acknowledged in the module's words.
TEST_F(WeicheOnModule, TheTypedValueIsWhatTheSaveWrites)
{
    // The positions suit the type written, which the table takes once the module has taken it.
    const struct
    {
        const char* typed;
        int option;
        const char *cv40, *cv41;
    } cases[] = {{"4", 4, "16", "32"}, {"2", 2, "0", "1"}, {"5", 0, "4", "4"}, {"3", 3, "4", "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = openOnModule("3", c.cv40, c.cv41);
        ASSERT_EQ(selected(*w), 3);
        w->CV39->selectAll();
        QTest::keyClicks(w->CV39, QLatin1String(c.typed));
        QTest::keyClick(w->CV39, Qt::Key_Return);
        EXPECT_EQ(selected(*w), c.option);
        sim.clearRecords();
        ui.answerMessage(Answer::Ok);

        w->Command1_Click();

        const int value = QByteArray(c.typed).toInt();
        EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWS", Protocol::bytes({38, value, 38 + value})}));
        EXPECT_EQ(w->CV39->text(), QLatin1String(c.typed));
        EXPECT_EQ(ui.lastMessage(), QStringLiteral("CV 39  M891"));
        EXPECT_TRUE(ui.allUsed());
    }
}

// Each position is checked by its own value and corrected to its own choice, for a three-way
// turnout (positions 2 to 8).
TEST_F(WeicheOnModule, EachPositionIsCheckedAndCorrectedOnItsOwn)
{
    const struct
    {
        const char *cv40, *cv41;
        int correction40, correction41; // 0: not asked
    } cases[] = {{"4", "1", 0, 8}, {"1", "4", 2, 0}, {"0", "1", 2, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cv40) + "/" + c.cv41);
        setCv(39, QStringLiteral("3"));
        setCv(40, QLatin1String(c.cv40));
        setCv(41, QLatin1String(c.cv41));
        Weiche w(
            ctx, moduleLink(ctx, haupt, [] {}),
            {[this] { zeige_korrektur40(ctx, noControls); }, [this] { zeige_korrektur41(ctx, noControls); }});
        ui.answerMessage(Answer::Ok, QStringLiteral("CV 39  M891"));
        QList<QByteArray> expected = written(39, 3);
        for (const auto& [cv, correction] : {std::pair{40, c.correction40}, {41, c.correction41}}) {
            if (correction == 0)
                continue;
            ui.answerMessage(Answer::Ok, QStringLiteral("M%1").arg(cv == 40 ? 178 : 179));
            correctTo(correction);
            ui.answerMessage(Answer::Ok, QStringLiteral("CV %1  M891").arg(cv));
            expected << written(cv, correction);
        }
        sim.clearRecords();
        w.Command1_Click();

        EXPECT_EQ(sim.requests(), expected);
        EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    }
}

// A write the module refuses is told once, in the module's words for a refused frame.
TEST_F(WeicheOnModule, ARefusedWriteIsToldOnce)
{
    auto w = openOnModule("3");
    sim.setFault(simFault(SimFault::Kind::Refusal, "frame"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M83\r\nCV 39 M94"));
    w->Command1_Click();
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.messages, QStringList{"M83\r\nCV 39 M94"});
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWS", Protocol::bytes({38, 3, 41})}));
}

TEST(ToggleModel, PreselectionFromCv100)
{
    for (const auto& [cv100, option] :
         {std::pair{32, 1}, {64, 2}, {96, 1}, {48, 1}, {0, 0}, {16, 0}, {128, 0}, {144, 0}})
        EXPECT_EQ(toggleOption(cv100), option) << cv100;
}

class ToggleWindow : public ReceiverTest
{
  protected:
    std::unique_ptr<Toggle> open(const char* cv100)
    {
        setCv(100, QLatin1String(cv100));
        return std::make_unique<Toggle>(ctx, recorder.link(ctx));
    }
};

TEST_F(ToggleWindow, SaveWritesTheSevenCvsWithPausesAndReads)
{
    const struct
    {
        const char* cv100;
        int click; // the option the user clicks, 0 none
        const char* cv98;
        const char* cv100Written;
    } cases[] = {{"48", 0, "32", "32"}, {"0", 2, "32", "64"}, {"", 0, "0", "0"}, {"junk", 0, "0", "0"}};
    for (const auto& c : cases) {
        recorder = {};
        auto w = open(c.cv100);
        if (c.click)
            w->Option1[std::size_t(c.click)]->click();
        bool held = true;
        recorder.duringWrite = [&] { held = held && !w->Command1->isEnabled() && !w->Command2->isEnabled(); };
        w->Command1_Click();
        const QStringList expected{"w39=2",
                                   "p0.1",
                                   "w40=0",
                                   "p0.1",
                                   "w41=0",
                                   "p0.1",
                                   "w42=1",
                                   "p0.1",
                                   QStringLiteral("w98=") + QLatin1String(c.cv98),
                                   "p0.1",
                                   "w99=0",
                                   "p0.1",
                                   QStringLiteral("w100=") + QLatin1String(c.cv100Written),
                                   "p0.1",
                                   "read"};
        EXPECT_EQ(recorder.log, expected) << c.cv100;
        EXPECT_EQ(recorder.quiet, QList<bool>(7, true));
        EXPECT_TRUE(held);
        EXPECT_FALSE(ctx.link.ohne_meldung);
    }
}

TEST_F(ToggleWindow, CancelWritesAndReadsNothing)
{
    auto w = open("32");
    EXPECT_TRUE(w->Option1[1]->isChecked());
    w->Command2_Click();
    EXPECT_TRUE(recorder.log.isEmpty());
}

// Saving the toggle mode sets up a two-way turnout whatever CV39 held: the explanation says so in
// every language.
TEST_F(ToggleWindow, TheExplanationNamesTheTurnoutTheSaveSetsUp)
{
    for (int language = 1; language <= 5; ++language) {
        loadLanguageFiles(ctx, languageFilePrefix(language));
        const std::unique_ptr<Toggle> w = open("32");
        EXPECT_TRUE(w->Text1->toPlainText().contains(QStringLiteral("CV39 = 2")))
            << w->Text1->toPlainText().toStdString();
    }
}

// The turnout window and the module information window (with its single row, at its narrowest)
// open wide enough to show their whole titles in every language.
TEST_F(WeicheWindow, TurnoutAndInformationWindowsShowTheirWholeTitles)
{
    for (int language = 1; language <= 5; ++language) {
        loadLanguageFiles(ctx, languageFilePrefix(language));
        setCv(100, QStringLiteral("0"));
        const std::unique_ptr<Weiche> weiche = open("2");
        Information information(ctx);
        for (QDialog* dialog : {static_cast<QDialog*>(weiche.get()), static_cast<QDialog*>(&information)}) {
            dialog->show();
            EXPECT_GE(dialog->width(), titleBarWidth(*dialog)) << dialog->windowTitle().toStdString();
            dialog->close();
        }
    }
}

} // namespace
