/*
 * Tests the automatic editors at two levels. The state tests build a Context over a ScriptedUi and
 * a SettingsStore with an empty path, fill column 2 of the CV table and check what load, the click
 * methods, checkBox and boxValue make of it. The AutomaticEditorSim tests drive
 * AutomaticEditorWindow and the registered menu commands against LinkTest's simulated decoder.
 * They compare the requests it received, the main list, the table and the shown messages.
 * answerMessage scripts the answer to a message with the given text, and allUsed is checked after
 * each scenario.
 */
#include "app/window_registry.h"
#include "dialogs/automatics/automatic_editor.h"
#include "dialogs/automatics/automatic_editor_window.h"
#include "dialogs/automatics/automatic_windows.h"
#include "link/link_fixture_test_support.h"
#include "link/protocol.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using Protocol::bytes;

namespace {

using Kind = SimFault::Kind;

// One CV112 value and the six boxes it should check, in LightBox order.
struct LightsCase
{
    const char* cv112;
    // Left, right, hazard, driving light, light 3, light 4.
    std::array<bool, 6> boxes;
};

TEST(AutomaticEditorState, LoadsTheLightBoxesFromCv112)
{
    // 100 = 01100100 sets none of the bits the boxes read; 131 = 10000011 is hazard plus driving;
    // 152 = 10011000 is driving with lights 3 and 4.
    const LightsCase cases[] = {
        {"1", {true, false, false, false, false, false}},
        {"2", {false, true, false, false, false, false}},
        {"3", {false, false, true, false, false, false}},
        {"100", {false, false, false, false, false, false}},
        {"131", {false, false, true, true, false, false}},
        {"152", {false, false, false, true, true, true}},
    };
    for (const LightsCase& c : cases) {
        ScriptedUi ui;
        SettingsStore settings{QString()};
        Context ctx{ui, settings};
        // CV111 = 1 keeps the program set up; a cleared one would ignore CV112 and show all boxes
        // unchecked.
        ctx.editor.cv_tabelle(111, 2) = QStringLiteral("1");
        ctx.editor.cv_tabelle(112, 2) = QString::fromLatin1(c.cv112);
        // Both kinds decode CV112 the same way.
        for (AutomaticKind kind : {AutomaticKind::Bus, AutomaticKind::FireBrigade}) {
            AutomaticEditorState state(kind);
            state.load(ctx);
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(state.light(LightBox(i)), c.boxes[std::size_t(i)])
                    << "CV112 " << c.cv112 << " box " << i;
            // No click yet, so cv112() offers nothing to write.
            EXPECT_EQ(state.cv112(), std::nullopt);
        }
    }
}

struct SoundCase
{
    const char* cv23;
    std::array<bool, 3> boxes; // CV23_0, CV23_1, CV23_2
    int written;
};

TEST(AutomaticEditorState, LoadsTheSoundBoxesFromCv23)
{
    // 5 = 00000101 checks CloseUp alone and is written as 1, because only bits 0 and 1 count.
    const SoundCase cases[] = {
        {"0", {true, false, false}, 0}, {"1", {false, true, false}, 1}, {"2", {false, false, true}, 2},
        {"3", {false, true, true}, 3},  {"5", {false, true, false}, 1},
    };
    for (const SoundCase& c : cases) {
        ScriptedUi ui;
        SettingsStore settings{QString()};
        Context ctx{ui, settings};
        // CV111 stays unset, so the program counts as cleared; the sound boxes load all the same.
        ctx.editor.cv_tabelle(23, 2) = QString::fromLatin1(c.cv23);
        AutomaticEditorState state(AutomaticKind::FireBrigade);
        state.load(ctx);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(state.sound(SoundBox(i)), c.boxes[std::size_t(i)]) << "CV23 " << c.cv23 << " box " << i;
        EXPECT_EQ(state.cv23(), c.written) << "CV23 " << c.cv23;
    }
}

class EditorStateTest : public ::testing::Test
{
  protected:
    // Writes into the fixture's shared table, so values from an earlier call in the same test
    // remain: a later call that omits CV111 still sees the one set before.
    AutomaticEditorState loaded(AutomaticKind kind, const QMap<int, QString>& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            ctx.editor.cv_tabelle(it.key(), 2) = it.value();
        AutomaticEditorState state(kind);
        state.load(ctx);
        return state;
    }

    ScriptedUi ui;
    SettingsStore settings{QString()};
    Context ctx{ui, settings};
};

TEST_F(EditorStateTest, ClearedProgramShowsTheDefaults)
{
    // A cleared CV111 hides every other table value, CV100 = 14 included, so the control opens on
    // at 15.
    AutomaticEditorState state =
        loaded(AutomaticKind::Bus, {{111, "0"}, {100, "14"}, {109, "40"}, {112, "255"}});
    const char* defaults[] = {"5", "10", "20", "5", "10", "2"};
    for (int i = 0; i < kValueBoxCount; ++i)
        EXPECT_EQ(state.text(ValueBox(i)), QLatin1String(defaults[i]));
    EXPECT_EQ(state.cv100(), 15);
    EXPECT_FALSE(state.light2());
    EXPECT_EQ(state.lichtBitsAlt(), "00000000");
    EXPECT_EQ(state.cv111(), 1);
}

TEST_F(EditorStateTest, SetProgramShowsTheTable)
{
    AutomaticEditorState bus =
        loaded(AutomaticKind::Bus, {{111, "123"}, {100, "14"}, {109, "7"}, {106, "4"}});
    EXPECT_EQ(bus.cv100(), 14);
    EXPECT_EQ(bus.text(ValueBox::RightBlink), "7");
    EXPECT_EQ(bus.text(ValueBox::LeftAfter), "4");
    EXPECT_TRUE(bus.light2());
    EXPECT_EQ(bus.cv111(), 123);
    // The fire brigade opens with the distance control on whatever CV100 holds.
    EXPECT_EQ(loaded(AutomaticKind::FireBrigade, {{100, "10"}}).cv100(), 11);
    // CV100 = 0 is not 14, so the bus opens with the control on, 15.
    EXPECT_EQ(loaded(AutomaticKind::Bus, {{100, "0"}, {111, "1"}}).cv100(), 15);
}

TEST_F(EditorStateTest, LightClicksEditTheirBits)
{
    AutomaticEditorState state = loaded(AutomaticKind::Bus, {{111, "1"}, {112, "100"}});
    // 100 = 01100100; Driving sets the top bit to give 11100100 = 228, and unchecking it restores
    // the loaded bits, so nothing is written.
    state.clickLight(LightBox::Driving, true);
    EXPECT_EQ(state.cv112(), 228);
    state.clickLight(LightBox::Driving, false);
    EXPECT_EQ(state.cv112(), std::nullopt);

    // CV111 = 1 from the first load still applies; 2 shows Right, and clicking Left unchecks it,
    // giving 1.
    state = loaded(AutomaticKind::Bus, {{112, "2"}});
    state.clickLight(LightBox::Left, true);
    EXPECT_TRUE(state.light(LightBox::Left));
    EXPECT_FALSE(state.light(LightBox::Right));
    EXPECT_EQ(state.cv112(), 1);

    // From hazard (3), Left clears Hazard and gives 1; unchecking Left gives 0, a value because it
    // differs from the loaded 3.
    state = loaded(AutomaticKind::Bus, {{112, "3"}});
    state.clickLight(LightBox::Left, true);
    EXPECT_FALSE(state.light(LightBox::Hazard));
    EXPECT_EQ(state.cv112(), 1);
    state.clickLight(LightBox::Left, false);
    EXPECT_EQ(state.cv112(), 0);
}

TEST_F(EditorStateTest, SoundClicksFollowTheirRules)
{
    // 3 checks CloseUp and WithLight; unchecking CloseUp falls back to ToMinus, which clears
    // WithLight too.
    AutomaticEditorState state = loaded(AutomaticKind::FireBrigade, {{23, "3"}});
    state.clickSound(SoundBox::CloseUp, false);
    EXPECT_TRUE(state.sound(SoundBox::ToMinus));
    EXPECT_FALSE(state.sound(SoundBox::WithLight));
    EXPECT_EQ(state.cv23(), 0);

    // Checking WithLight leaves ToMinus checked.
    state = loaded(AutomaticKind::FireBrigade, {{23, "0"}});
    state.clickSound(SoundBox::WithLight, true);
    EXPECT_TRUE(state.sound(SoundBox::ToMinus));
    EXPECT_EQ(state.cv23(), 2);
}

struct CheckCase
{
    ValueBox box;
    const char* text;
    int message; // 0: passes
    const char* replacement;
};

TEST(AutomaticBoxes, ChecksUseEachBoxsBounds)
{
    // Each box's own bounds pick the message: 251 and 248 for the 1..63 boxes, 249 for the 1..28
    // boxes, 252 and 247 with replacement 0 for HaltTime; message 0 means the text passes.
    const CheckCase cases[] = {
        {ValueBox::RightBlink, "64", 251, "63"}, {ValueBox::RightBlink, "0", 248, "1"},
        {ValueBox::BrakeStep, "29", 249, "28"},  {ValueBox::BrakeStep, "", 247, "1"},
        {ValueBox::HaltTime, "", 247, "0"},      {ValueBox::HaltTime, "-1", 252, "0"},
        {ValueBox::HaltTime, "0", 0, ""},        {ValueBox::LeftBefore, "70", 251, "63"},
        {ValueBox::StartStep, "0", 248, "1"},    {ValueBox::LeftAfter, "abc", 247, "1"},
        {ValueBox::LeftAfter, "63", 0, ""},      {ValueBox::StartStep, "28", 0, ""},
    };
    for (const CheckCase& c : cases) {
        const std::optional<BoxFault> fault = checkBox(c.box, QString::fromLatin1(c.text));
        EXPECT_EQ(fault ? fault->message : 0, c.message) << int(c.box) << " " << c.text;
        if (fault) {
            EXPECT_EQ(fault->replacement, QLatin1String(c.replacement)) << int(c.box) << " " << c.text;
        }
    }
    // Halves round to the even neighbour, and a comma counts as the decimal point.
    EXPECT_EQ(boxValue(QStringLiteral("2.5")), 2);
    EXPECT_EQ(boxValue(QStringLiteral("3,5")), 4);
}

// The editors and clear commands against the simulated decoder, an MV08.
class AutomaticEditorSim : public LinkTest
{
  protected:
    AutomaticEditorSim()
    {
        for (int cv = 1; cv <= 120; ++cv)
            haupt.list << QStringLiteral("CV%1 = 9").arg(cv);
        ctx.editor.cv_tabelle(111, 2) = QStringLiteral("0");
    }

    // The frame that writes `value` into CV `cv`.
    static QByteArray frame(int cv, int value) { return bytes({cv - 1, value, (cv - 1 + value) % 256}); }
    // Drops the "%" and "EWS" requests so that only CV frames remain; frame(111, 1), for example,
    // is the bytes 110, 1, 111.
    QList<QByteArray> frames() const
    {
        QList<QByteArray> result;
        for (const QByteArray& request : sim.requests())
            if (request != "%" && request != "EWS")
                result << request;
        return result;
    }
};

TEST_F(AutomaticEditorSim, BusOkWritesTheSeriesWithoutCv112)
{
    // Cleared program: the defaults go out, and CV112 is absent because no light was clicked.
    AutomaticEditorWindow window(AutomaticKind::Bus, ctx, haupt);
    ui.answerMessage(Answer::Yes, QStringLiteral("M257"));
    window.cmdOK->click();

    const QList<QByteArray> requests = sim.requests();
    ASSERT_GE(requests.size(), 3);
    // These two requests precede every CV frame.
    EXPECT_EQ(requests.value(0), "%");
    EXPECT_EQ(requests.value(1), "EWS");
    EXPECT_EQ(frames(), (QList<QByteArray>{frame(100, 15), frame(109, 5), frame(110, 10), frame(103, 20),
                                           frame(104, 5), frame(105, 10), frame(106, 2), frame(111, 1)}));
    EXPECT_EQ(haupt.list[99], "CV100 = 15");
    EXPECT_EQ(haupt.list[110], "CV111 = 1");
    EXPECT_EQ(ctx.editor.cv_tabelle(103, 2), "20");
    // Column 15 stays empty for a CV that was written.
    EXPECT_EQ(ctx.editor.cv_tabelle(103, 15), QString()) << "what was written waits no longer";
    EXPECT_FALSE(ctx.link.serie_aktiv);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // Only the M257 question is shown; a series without failures reports nothing.
    EXPECT_TRUE(ui.messages.size() == 1) << ui.messages.join(" | ").toStdString();
}

// The bus has no sound control: its three sound boxes belong to the window (which deletes them)
// and are never shown.
TEST_F(AutomaticEditorSim, BusSoundBoxesBelongToTheWindowAndStayHidden)
{
    AutomaticEditorWindow window(AutomaticKind::Bus, ctx, haupt);
    // The window must be shown for isVisible to tell that the sound boxes themselves stay hidden.
    window.show();
    for (QCheckBox* box : window.sounds) {
        EXPECT_EQ(box->window(), &window) << box->objectName().toStdString();
        EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
    }
}

TEST_F(AutomaticEditorSim, FireBrigadeEndsWithCv23AndWritesHaltZero)
{
    // Set up with light 2 (123), halt 0 (allowed only in that box) and hazard in CV112; CV23 = 5
    // goes out as 1.
    ctx.editor.cv_tabelle(111, 2) = QStringLiteral("123");
    for (int cv : {109, 110, 104, 105, 106})
        ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("3");
    ctx.editor.cv_tabelle(103, 2) = QStringLiteral("0");
    ctx.editor.cv_tabelle(112, 2) = QStringLiteral("3");
    ctx.editor.cv_tabelle(23, 2) = QStringLiteral("5");
    AutomaticEditorWindow window(AutomaticKind::FireBrigade, ctx, haupt);
    // Unchecking Hazard clears bits 0 and 1, so CV112 changes from 3 to 0 and is written just
    // before CV111.
    window.lights[std::size_t(LightBox::Hazard)]->click();
    ui.answerMessage(Answer::Yes, QStringLiteral("M257"));
    window.cmdOK->click();

    // CV100 is 11 because the fire brigade opens with the control on; CV23 follows the series.
    EXPECT_EQ(frames(), (QList<QByteArray>{frame(100, 11), frame(109, 3), frame(110, 3), frame(103, 0),
                                           frame(104, 3), frame(105, 3), frame(106, 3), frame(112, 0),
                                           frame(111, 123), frame(23, 1)}));
    EXPECT_EQ(haupt.list[22], "CV23 = 1");
    // The fire brigade leaves the main list on its first line.
    EXPECT_EQ(haupt.listIndex, 0);
}

TEST_F(AutomaticEditorSim, RefusedFramesAreNamedOnceAndTheSeriesGoesOn)
{
    // Every frame is refused, yet all eight are sent, and one report after the series names them
    // all.
    sim.setFault(simFault(Kind::Refusal, "frame"));
    AutomaticEditorWindow window(AutomaticKind::Bus, ctx, haupt);
    ui.answerMessage(Answer::Yes, QStringLiteral("M257"));
    ui.answerMessage(
        Answer::Ok,
        QStringLiteral("M83\r\nCV 100, CV 109, CV 110, CV 103, CV 104, CV 105, CV 106, CV 111 M870"));
    window.cmdOK->click();

    EXPECT_EQ(frames().size(), 8);
    EXPECT_TRUE(ui.allUsed());
    // The M257 question and the single report.
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(AutomaticEditorSim, AnotherDecoderOrASilentLineStopsTheSeriesAndIsToldOnce)
{
    ctx.editor.decoder_gelesen = true;
    ctx.editor.tableFamily = 8;
    ctx.decoder.decoder_typ = 8;
    const QString notWritten =
        QStringLiteral("\r\nCV 100, CV 109, CV 110, CV 103, CV 104, CV 105, CV 106, CV 111 M870");
    const struct
    {
        const char* name;
        QByteArray family;
        SimFault fault;
        QString message;
    } cases[] = {
        {"an MV07 in the MV08's place", "27", {}, "M744\r\nM745 MV08\r\nM212" + notWritten},
        {"no answer", "28", simFault(Kind::Silence), "M233" + notWritten},
    };
    // In each case only "%" is sent and no frame, and one message lists every CV of the series as
    // not written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The simulator is reset per case so requests are compared from empty.
        resetSim();
        sim.setFamily(c.family);
        sim.setFault(c.fault);
        AutomaticEditorWindow window(AutomaticKind::Bus, ctx, haupt);
        ui.answerMessage(Answer::Yes, QStringLiteral("M257")).answerMessage(Answer::Ok, c.message);
        window.cmdOK->click();
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
    }
}

TEST_F(AutomaticEditorSim, FailedCheckWritesNothingAndMarksTheBox)
{
    // A bounds failure on OK replaces the text with the bound, colours the box, sends nothing and
    // leaves the dialog open (result 0).
    AutomaticEditorWindow window(AutomaticKind::Bus, ctx, haupt);
    QLineEdit* box = window.boxes[std::size_t(ValueBox::RightBlink)];
    box->setText(QStringLiteral("64"));
    ui.answerMessage(Answer::Ok, QStringLiteral("M251"));
    window.cmdOK->click();

    EXPECT_EQ(box->text(), "63");
    EXPECT_TRUE(box->styleSheet().contains("255, 128, 128"));
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(window.result(), 0);

    // The checks while typing replace the text at once.
    ui.answerMessage(Answer::Ok, QStringLiteral("M251"));
    window.boxes[std::size_t(ValueBox::LeftBefore)]->setText(QStringLiteral("70"));
    EXPECT_EQ(window.boxes[std::size_t(ValueBox::LeftBefore)]->text(), "63");

    // A passing OK answered No sends nothing and still accepts the dialog.
    ui.answerMessage(Answer::No, QStringLiteral("M257"));
    window.cmdOK->click();
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// The rear distance control goes out as its two buttons last chose it, the chosen one light green,
// and light 2 as its box was last left: in both editors, set up or cleared.
TEST_F(AutomaticEditorSim, DistanceButtonsAndLightTwoChooseWhatIsWritten)
{
    // Button 1 is Command1 and 2 is Command2; Licht2 is clicked once, turning light 2 on for a
    // cleared program (123) and off for a set-up one (1).
    const struct
    {
        const char* name;
        AutomaticKind kind;
        const char* cv111;
        QList<int> buttons; // pressed in this order: 1 switches the control on, 2 off
        const char* cv100Box;
        int cv100;
        int cv111Written; // light 2's box is clicked once
    } cases[] = {
        {"bus, cleared", AutomaticKind::Bus, "0", {2}, "14", 14, 123},
        {"bus, light 2 on", AutomaticKind::Bus, "123", {2, 1}, "15", 15, 1},
        {"fire brigade, cleared", AutomaticKind::FireBrigade, "0", {1, 2}, "10", 10, 123},
        {"fire brigade, light 2 on", AutomaticKind::FireBrigade, "123", {2, 1}, "11", 11, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSim();
        ctx.editor.cv_tabelle(111, 2) = QLatin1String(c.cv111);
        // All six boxes get 3, so OK passes its checks.
        for (const int cv : {109, 110, 103, 104, 105, 106})
            ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("3");
        AutomaticEditorWindow window(c.kind, ctx, haupt);
        for (const int button : c.buttons)
            (button == 1 ? window.Command1 : window.Command2)->click();
        window.Licht2->click();
        EXPECT_EQ(window.CV100_box->text(), QLatin1String(c.cv100Box));
        QPushButton* chosen = c.buttons.last() == 1 ? window.Command1 : window.Command2;
        QPushButton* other = c.buttons.last() == 1 ? window.Command2 : window.Command1;
        EXPECT_TRUE(chosen->styleSheet().contains(QStringLiteral("192, 255, 192")))
            << "the button pressed last is light green: " << chosen->styleSheet().toStdString();
        EXPECT_TRUE(other->styleSheet().contains(QStringLiteral("212, 208, 200")))
            << "the other shows the button face: " << other->styleSheet().toStdString();

        ui.answerMessage(Answer::Yes, QStringLiteral("M257"));
        window.cmdOK->click();
        const QList<QByteArray> written = frames();
        // CV100 is the first frame, and only one of the two CV111 values is sent.
        EXPECT_EQ(written.value(0), frame(100, c.cv100));
        EXPECT_TRUE(written.contains(frame(111, c.cv111Written)));
        EXPECT_EQ(written.count(frame(111, c.cv111Written == 1 ? 123 : 1)), 0);
        EXPECT_TRUE(ui.allUsed());
    }
}

// The fire-brigade editor checks only its stop time while it is typed; OK answered No writes
// nothing and leaves the main list on its first line.
TEST_F(AutomaticEditorSim, FireBrigadeChecksTheStopTimeWhileTypingAndNoSelectsTheFirstLine)
{
    haupt.listIndex = 40;
    AutomaticEditorWindow window(AutomaticKind::FireBrigade, ctx, haupt);
    QLineEdit* halt = window.boxes[std::size_t(ValueBox::HaltTime)];
    ui.answerMessage(Answer::Ok, QStringLiteral("M251"));
    // HaltTime is checked while typing: 70 becomes 63, and an emptied box becomes its low bound 0.
    halt->setText(QStringLiteral("70"));
    EXPECT_EQ(halt->text(), "63");
    ui.answerMessage(Answer::Ok, QStringLiteral("M247"));
    halt->clear();
    EXPECT_EQ(halt->text(), "0");
    // The other boxes wait for OK.
    window.boxes[std::size_t(ValueBox::LeftBefore)]->setText(QStringLiteral("70"));
    // The two HaltTime checks used both scripted answers.
    EXPECT_TRUE(ui.allUsed());

    // A passing value, so OK reaches the question.
    window.boxes[std::size_t(ValueBox::LeftBefore)]->setText(QStringLiteral("5"));
    ui.answerMessage(Answer::No, QStringLiteral("M257"));
    window.cmdOK->click();
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(haupt.listIndex, 0);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(AutomaticEditorSim, ClearChangesCv111OnlyOnceAcknowledged)
{
    ctx.editor.cv_tabelle(111, 2) = QStringLiteral("123");
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 111  M297"));
    EXPECT_TRUE(clearAutomatic(ctx, haupt));
    EXPECT_EQ(frames(), QList<QByteArray>{frame(111, 0)});
    EXPECT_EQ(haupt.list[110], "CV111 = 0");
    EXPECT_EQ(haupt.listIndex, 110);
    EXPECT_EQ(ctx.editor.cv_tabelle(111, 2), "0");
    EXPECT_EQ(ctx.editor.cv_tabelle(111, 15), "0");

    resetSim();
    ctx.editor.cv_tabelle(111, 2) = QStringLiteral("123");
    haupt.list[110] = QStringLiteral("CV111 = 123");
    // With a silent line the clear returns false, and list and table keep 123.
    sim.setFault(simFault(Kind::Silence));
    ui.answerMessage(Answer::Ok, QStringLiteral("M233"));
    EXPECT_FALSE(clearAutomatic(ctx, haupt));
    EXPECT_EQ(haupt.list[110], "CV111 = 123");
    EXPECT_EQ(ctx.editor.cv_tabelle(111, 2), "123");
}

TEST_F(AutomaticEditorSim, ClearCommandsAskFirstAndOneReadsAgain)
{
    WindowRegistry windows;
    registerAutomaticWindows(windows);
    int reads = 0;
    // The last argument counts the reads the commands trigger.
    windows.setEnvironment(ctx, haupt, nullptr, [&reads] { ++reads; });

    // Answering No to the clear question sends nothing.
    ui.answerMessage(Answer::No, QStringLiteral("M13\r\nM14"));
    windows.runCommand(QStringLiteral("mnu_bus_clear"));
    EXPECT_TRUE(sim.requests().isEmpty());

    ui.answerMessage(Answer::Yes, QStringLiteral("M33\r\nM14"))
        .answerMessage(Answer::Ok, QStringLiteral("M297"));
    // The fire-brigade clear writes CV111 = 0 without reading again.
    windows.runCommand(QStringLiteral("mnu_feuerwehr_clear"));
    EXPECT_EQ(frames(), QList<QByteArray>{frame(111, 0)});
    EXPECT_EQ(reads, 0);

    ui.answerMessage(Answer::Yes, QStringLiteral("M34\r\nM14"))
        .answerMessage(Answer::Ok, QStringLiteral("M297"));
    // mnu_feuerwehr clears the same way and then reads once.
    windows.runCommand(QStringLiteral("mnu_feuerwehr"));
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(ui.allUsed());
}

// A clear is meant for the decoder that was read: another one in its place keeps its program, and
// the table and main list keep theirs.
TEST_F(AutomaticEditorSim, ClearCommandsWriteIntoNoDecoderOfAnotherFamily)
{
    WindowRegistry windows;
    registerAutomaticWindows(windows);
    int reads = 0;
    windows.setEnvironment(ctx, haupt, nullptr, [&reads] { ++reads; });
    // The table comes from family 8 while the simulator reports "27", as in the series test with
    // another decoder.
    ctx.editor.decoder_gelesen = true;
    ctx.editor.tableFamily = 8;
    ctx.decoder.decoder_typ = 8;
    ctx.editor.cv_tabelle(111, 2) = QStringLiteral("123");
    haupt.list[110] = QStringLiteral("CV111 = 123");
    sim.setFamily("27");

    const struct
    {
        const char* command;
        const char* question;
        int reads;
    } cases[] = {
        {"mnu_bus_clear", "M13\r\nM14", 0},
        {"mnu_feuerwehr_clear", "M33\r\nM14", 0},
        {"mnu_feuerwehr", "M34\r\nM14", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        resetSim();
        reads = 0;
        ui.answerMessage(Answer::Yes, QLatin1String(c.question))
            .answerMessage(Answer::Ok, QStringLiteral("M744\r\nM745 MV08\r\nM212\r\nCV 111 M94"));
        windows.runCommand(QLatin1String(c.command));

        // Only "%" goes out and nothing changes, yet mnu_feuerwehr still triggers its read.
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
        EXPECT_EQ(ctx.editor.cv_tabelle(111, 2), "123");
        EXPECT_EQ(haupt.list.value(110), "CV111 = 123");
        EXPECT_EQ(reads, c.reads);
        EXPECT_TRUE(ui.allUsed());
    }
}

} // namespace
