/*
 * Tests schreibe_cv against a simulated decoder on a real port, checking the bytes it sent, the
 * message boxes it raised and the state of the main window's buttons. Each test sets the CV
 * through the fixture's write helper, queues the boxes it expects on the fake UI with the answers
 * to give, and then checks what the simulator received. ui.allUsed() confirms that every queued
 * box was shown. The failure and decoder-kind cases run in loops and call resetSim before each
 * case, so that no earlier case's requests or faults carry over.
 */
#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "link/schreibe_cv.h"
#include "tests/support/list_ends.h"

#include <QElapsedTimer>
#include <QTimer>

using Protocol::bytes;

namespace {

using Kind = SimFault::Kind;

// Shares the LinkTest fixture's ctx, haupt, sim and ui with every test.
class SchreibeCv : public LinkTest
{
  protected:
    // schreibe_cv takes its CV from the editor rather than as an argument, so the helper sets
    // aktuelle_cv first.
    bool write(int cv, int value)
    {
        ctx.editor.aktuelle_cv = cv;
        return schreibe_cv(ctx, haupt, value);
    }
    // The state lateReset leaves once the data frame has gone out. Unlike earlyReset, it also
    // enables Einzelne_speichern.
    void expectLateReset()
    {
        EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), "C873");
        EXPECT_TRUE(haupt.enabled(MainControl::Start));
        EXPECT_TRUE(haupt.enabled(MainControl::Alle_speichern));
        EXPECT_TRUE(haupt.enabled(MainControl::Einzelne_speichern));
    }
};

// The default simulated decoder identifies itself, and its family then stands in decoder_typ as 8.
TEST_F(SchreibeCv, WritesTheFrameAndConfirms)
{
    ui.answerMessage(Answer::Ok, "CV 29  M297");

    EXPECT_TRUE(write(29, 6));

    // The frame is CV-1, the value and the check byte: 29 - 1 = 28, and 28 + 6 = 34.
    EXPECT_EQ(sim.received(), QByteArray("%EWS") + bytes({28, 6, 34}));
    EXPECT_EQ(ctx.decoder.decoder_typ, 8);
    EXPECT_EQ(ctx.link.timeout_flag, 0);
    EXPECT_TRUE(ctx.link.MSComm1.isOpen());
    expectLateReset();
}

// With serie_aktiv set, confirmWrite shows no box, so none is queued here.
TEST_F(SchreibeCv, CheckByteWrapsAndSeriesStaySilent)
{
    // The decoder's acknowledgement may carry further bytes.
    sim.setFault(simFault(Kind::ExtraByte, "EWS"));
    ctx.link.serie_aktiv = true;

    EXPECT_TRUE(write(200, 100));

    // Here 199 + 100 = 299 overflows a byte and wraps to 43.
    EXPECT_EQ(lastOf(sim.requests()), bytes({199, 100, 43}));
}

// One row of the failure table below.
struct Failure
{
    const char* name;
    int cv;
    QByteArray family;
    SimFault fault;
    QString message; // empty: no message box
    int requests;    // "%", "EWS" and the frame as far as they were sent
    // The line failed: nothing more of the step is asked of it. A refusal is the decoder's answer.
    bool lineFailed;
};

// Covers one case for each point where a write can stop: identification, the "EWS" command and the
// data frame, each by silence or by refusal.
TEST_F(SchreibeCv, EachFailureIsReportedAndResetsTheButtons)
{
    const Failure failures[] = {
        {"silent decoder", 29, "24", simFault(Kind::Silence, "%"), "M233", 1, true},
        {"unknown device", 29, "81", {}, "M234\r\nM572", 1, true},
        {"three-character reply", 29, "24", simFault(Kind::ThreeCharacters), "M234\r\nM572", 1, true},
        {"command time-out", 29, "24", simFault(Kind::Silence, "EWS"), "M233", 2, true},
        {"command refused", 29, "24", simFault(Kind::Refusal, "EWS"), "M294", 2, false},
        {"frame time-out", 29, "24", simFault(Kind::Silence, "frame"), "M233", 3, true},
        {"frame refused", 29, "24", simFault(Kind::Refusal, "frame"), "M83\r\nCV 29 M94", 3, false},
        {"CV161 refused", 161, "24", simFault(Kind::Refusal, "frame"), "", 3, false},
    };
    // The cases run as one step: a refusal after a time-out finds that the line works again.
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        resetSim();
        sim.setFamily(f.family);
        sim.setFault(f.fault);
        haupt = FakeMainControls();
        ctx.decoder.decoder_typ = 0;
        // A case with no box queued checks that the failure stays silent, which the CV161 refusal
        // does.
        if (!f.message.isEmpty())
            ui.answerMessage(Answer::Ok, f.message);

        EXPECT_FALSE(write(f.cv, 5));

        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ctx.link.timeout_flag, 0);
        EXPECT_TRUE(haupt.enabled(MainControl::Start));
        EXPECT_TRUE(haupt.enabled(MainControl::Alle_speichern));
        EXPECT_EQ(haupt.caption(MainControl::Alle_speichern), "C873") << "nothing is being written";
        EXPECT_EQ(sim.requests().size(), f.requests);
        // Three requests means the frame went out, so lateReset ran. Before that, earlyReset
        // restores the single-write caption of a family below 80.
        if (f.requests == 3) {
            expectLateReset();
        } else {
            EXPECT_EQ(haupt.caption(MainControl::Einzelne_speichern),
                      QStringLiteral("C900 %1 C901").arg(f.cv));
        }
        // The "24" reply sets decoder_typ to 4. A silent port or an unknown reply leaves the 0 set
        // above, because identifiedForWrite returns before assigning it.
        EXPECT_EQ(ctx.decoder.decoder_typ, f.requests > 1 ? 4 : 0) << "family only from a known reply";
        EXPECT_EQ(lineFailedInStep(ctx), f.lineFailed);
    }
}

// The decoder the table belongs to decides who is written: its kind takes the value whatever its
// identification, another kind gets nothing after "%". Before anything filled the table, the
// start-up list stands for the kind of decoder whose rules it follows (decoder_typ).
TEST_F(SchreibeCv, TheTablesKindOfDecoderDecidesWhoIsWritten)
{
    // The requests count is 3 when the value was written and 1 when another kind answered "%" and
    // got nothing more.
    const struct
    {
        std::optional<int> table;
        QByteArray family;
        QString message;
        int requests;
        int decoderTyp; // afterwards
    } cases[] = {
        {0, "24", "CV 29  M297", 3, 4},
        {5, "15", "CV 29  M297", 3, 1},
        {7, "15", "M201\r\nM202 MV07\r\n\r\nM206\r\n\r\nM215", 1, 7},
        {80, "27", "M201\r\nM202 MV-XT\r\n\r\nM212\r\n\r\nM215", 1, 80},
        {std::nullopt, "25", "CV 29  M297", 3, 5},
        {std::nullopt, "27", "M201\r\nM202 MV05\r\n\r\nM212\r\n\r\nM215", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family.toStdString() + " for " + std::to_string(c.table.value_or(-1)));
        resetSim();
        sim.setFamily(c.family);
        ctx.editor.tableFamily = c.table;
        // If the decoder is refused, decoder_typ keeps this value. For example, table 7 with
        // family "15" stays 7, while table 5 with family "15" is written and becomes 1.
        ctx.decoder.decoder_typ = c.table.value_or(1);
        ui.answerMessage(Answer::Ok, c.message);

        EXPECT_EQ(write(29, 6), c.requests == 3);

        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(sim.requests().size(), c.requests);
        EXPECT_EQ(ctx.decoder.decoder_typ, c.decoderTyp);
        // Only the refused cases leave another kind's identification behind for
        // refusedForAnotherDecoder.
        EXPECT_EQ(refusedForAnotherDecoder(ctx), c.requests == 1);
    }
}

// A decoder_typ of 80 or more selects captions 902/903 and message 891 instead of 900/901 and 297.
TEST_F(SchreibeCv, XtModuleGetsItsOwnSingleWriteCaptionAndAcknowledgement)
{
    sim.setFamily("80");
    ctx.decoder.decoder_typ = 80;
    sim.setFault(simFault(Kind::Refusal, "EWS"));
    ui.answerMessage(Answer::Ok, "M294");
    EXPECT_FALSE(write(30, 1));
    // The refused "EWS" leads to earlyReset, which restores the XT caption.
    EXPECT_EQ(haupt.caption(MainControl::Einzelne_speichern), "C902 30 C903");

    resetSim();
    ui.answerMessage(Answer::Ok, "CV 30  M891");
    EXPECT_TRUE(write(30, 1));
}

// decoder_typ 7 is not 80, so the question names the value 3 between M92 and M93.
TEST_F(SchreibeCv, ResetAsksFirstAndNoSendsNothing)
{
    ctx.decoder.decoder_typ = 7;
    // Answering No ends the write before the port is touched.
    ui.answerMessage(Answer::No, "M90\r\n\r\nM92 3 M93\r\n\r\nM91");
    EXPECT_FALSE(write(59, 3));
    EXPECT_TRUE(sim.received().isEmpty());
    EXPECT_EQ(ctx.texts.antwort, Answer::No);
}

// The first box is the reset question. The second is lockAfterReset's notice, with M87 because the
// type is not 80.
TEST_F(SchreibeCv, ResetLocksTheEditorUntilTheNextRead)
{
    sim.setFamily("27");
    ctx.decoder.decoder_typ = 7;
    haupt.list = QStringList{"CV1  = 3"};
    ui.answerMessage(Answer::Yes).answerMessage(Answer::Ok, "M85\r\nM87\r\nM86");

    EXPECT_TRUE(write(59, 3));

    EXPECT_EQ(lastOf(sim.requests()), bytes({58, 3, 61}));
    EXPECT_TRUE(haupt.list.isEmpty());
    EXPECT_TRUE(haupt.enabled(MainControl::mnu_reset));
    for (MainControl c : {MainControl::mnu_fahrstufen, MainControl::mnu_standart, MainControl::mnu_fzg,
                          MainControl::Alle_speichern, MainControl::Einzelne_speichern,
                          MainControl::CV_Nummer, MainControl::CV_Wert, MainControl::CV_Fabrik,
                          MainControl::Grenzwert, MainControl::mnu_save, MainControl::mnu_save_as})
        EXPECT_FALSE(haupt.enabled(c));
    EXPECT_TRUE(haupt.locked.contains(MainControl::CV_Wert));
    EXPECT_FALSE(haupt.isVisible(MainControl::Programm_Kennung));
    EXPECT_FALSE(haupt.isVisible(MainControl::CV_Zeile));
}

// For type 80 the question and the lock notice both leave out the value lines.
TEST_F(SchreibeCv, ResetOfTheXtModuleAsksWithoutTheValue)
{
    sim.setFamily("80");
    ctx.decoder.decoder_typ = 80;
    ctx.link.serie_aktiv = true; // the reset's messages show inside a series too
    ui.answerMessage(Answer::Yes, "M90\r\n\r\nM91").answerMessage(Answer::Ok, "M85\r\nM86");
    EXPECT_TRUE(write(59, 1));
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_FALSE(ui.messages.first().contains("M92"));
}

// Sublevel 2 is refused before anything is sent, while sublevel 3 passes the same write.
TEST_F(SchreibeCv, Cv99NeedsSublevelThree)
{
    ctx.decoder.decoder_sublevel = 2;
    ui.answerMessage(Answer::Ok, "M296");
    EXPECT_FALSE(write(99, 4));
    EXPECT_TRUE(sim.received().isEmpty());

    ctx.decoder.decoder_sublevel = 3;
    ui.answerMessage(Answer::Ok, "CV 99  M297");
    EXPECT_TRUE(write(99, 4));
}

// With Servo_Addr hidden, CVs 243 to 246 are written without a box. With it shown, CV248 is
// confirmed as the pair CV11 + CV12 and the editor returns to CV entry.
TEST_F(SchreibeCv, AddressCvsConfirmAsTheirPairOrNotAtAll)
{
    sim.setFamily("80");
    ctx.decoder.decoder_typ = 80;
    EXPECT_TRUE(write(245, 1)); // no message in the normal editor

    haupt.setVisible(MainControl::Servo_Addr, true);
    haupt.setVisible(MainControl::CV_Nummer, false);
    ui.answerMessage(Answer::Ok, "CV11 + CV12  M891");
    EXPECT_TRUE(write(248, 1));
    EXPECT_FALSE(haupt.isVisible(MainControl::Servo_Addr));
    EXPECT_TRUE(haupt.isVisible(MainControl::CV_Nummer));
    EXPECT_EQ(haupt.caption(MainControl::Label2), "CV");
}

// A failed write leaves the program running: the values the user has not written yet stay.
TEST_F(SchreibeCv, PortThatCannotBeOpenedFailsTheWrite)
{
    // Fails at openInterfacePort, so earlyReset runs and the LinkClaim releases link_belegt on its
    // way out.
    ctx.link.com_geraet = QStringLiteral("/dev/ordavi-no-such-port");
    ui.answerMessage(Answer::Ok, "/dev/ordavi-no-such-port: M825");
    EXPECT_FALSE(write(29, 6));
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(lineFailedInStep(ctx));
    EXPECT_FALSE(ctx.link.link_belegt);
    EXPECT_TRUE(haupt.enabled(MainControl::Start));
    EXPECT_TRUE(haupt.enabled(MainControl::Alle_speichern));
    EXPECT_EQ(haupt.caption(MainControl::Einzelne_speichern), "C900 29 C901");
}

// Stopping the simulator must end the wait for "EWS" long before the 20000 ms reply timer fires.
TEST_F(SchreibeCv, AdapterThatVanishesEndsTheWaitAndTheNextWriteFails)
{
    const QString device = sim.devicePath();
    // The adapter goes away while the write waits for the acknowledgement of "EWS".
    ctx.link.Timer1.setInterval(20000);
    sim.setReplyDelay(std::chrono::milliseconds(20000), "EWS");
    // Bound to the test: a write that ends before the timer leaves no timer for a later test.
    QObject scope;
    QTimer::singleShot(100, &scope, [this] { sim.stop(); });
    ui.answerMessage(Answer::Ok, "M233");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(write(29, 6));
    // A 10000 ms limit leaves room for a slow machine while staying well below the timer.
    EXPECT_LT(clock.elapsed(), 10000) << "the wait ends when the device goes, not with the reply timer";
    EXPECT_FALSE(ctx.link.Timer1.isEnabled());
    EXPECT_FALSE(ctx.link.MSComm1.isOpen());

    // The adapter is still gone, so this write fails to open the port and its box is answered by
    // the device path.
    ui.answerMessage(Answer::Ok, device);
    EXPECT_FALSE(write(29, 6));
    EXPECT_TRUE(ui.allUsed());
    EXPECT_TRUE(haupt.enabled(MainControl::Start));
    EXPECT_TRUE(haupt.enabled(MainControl::Alle_speichern));
}

// A value of 256, CV 0 and CV 257 fit no frame. writeCv rejects them before claiming the link,
// with no box, so none is queued.
TEST_F(SchreibeCv, ValuesThatFitNoFrameAreNotSent)
{
    EXPECT_FALSE(write(29, 256));
    EXPECT_FALSE(write(0, 1));
    EXPECT_FALSE(write(257, 1));
    EXPECT_TRUE(sim.received().isEmpty());
}

// serie_aktiv keeps the confirmation box away, so only the outer write's requests are checked.
TEST_F(SchreibeCv, SecondWriteInsideTheWaitIsIgnored)
{
    ctx.link.serie_aktiv = true;
    // The module answers once the second write was tried, so that it is tried while the first
    // one waits for the module to identify itself.
    sim.holdReplies();
    bool inner = true;
    QObject scope;
    // Runs from the event loop while the outer write waits. The outer write holds the link, so the
    // inner write fails without sending anything.
    QTimer::singleShot(0, &scope, [&] {
        ctx.editor.aktuelle_cv = 30;
        inner = schreibe_cv(ctx, haupt, 9);
        // Restores CV 29 before the replies resume, because schreibe_cv reads aktuelle_cv again
        // after writeCv returns.
        ctx.editor.aktuelle_cv = 29;
        sim.releaseReplies();
    });
    EXPECT_TRUE(write(29, 6));
    EXPECT_FALSE(inner);
    // Only the outer write's identify, command and frame reached the decoder.
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWS", bytes({28, 6, 34})}));
}

} // namespace
