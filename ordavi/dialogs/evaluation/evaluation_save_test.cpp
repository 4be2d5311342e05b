/*
 * Runs saveEvaluation against a simulated receiver module and checks each CV write and each pause
 * it makes, in order, as one log. The fixture fills the CV table with an evaluation that agrees
 * with itself, so a save writes only the battery CVs, a changed place and the fixed CVs. save()
 * answers the battery dialog from the case and turns each call of the pause hook into a log entry,
 * after first logging the frames sent before it. Queued ui answers reply to the question and the
 * report in the order they are asked. Other cases make the module silent, a different family or
 * refusing, and check the single report and the module's image.
 */
#include "dialogs/evaluation/evaluation_grid.h"
#include "dialogs/evaluation/evaluation_save.h"
#include "link/link_fixture_test_support.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QStringList>

namespace {

using Outcome = BatteryChoice::Outcome;

// A write as "CV=value", a pause as its seconds.
QString w(int cv, int value)
{
    return QStringLiteral("%1=%2").arg(cv).arg(value);
}

// Pauses carry no '=', which is how the image check at the end of a case tells them apart from
// writes.
QString p(double seconds)
{
    return QString::number(seconds);
}

// Each CV from first to last inclusive is logged as a zero write followed by its pause, the
// pattern a cleared range leaves in the log.
void zeros(QStringList& log, int first, int last, double pause)
{
    for (int cv = first; cv <= last; ++cv)
        log << w(cv, 0) << p(pause);
}

// Both evaluation saves on a simulated receiver module. The pauses are recorded between the
// frames the module took, not waited out.
class EvaluationSave : public LinkTest
{
  protected:
    // The simulator and the context both report family 80, so the save meets the module it
    // expects; the dead-line test changes only the simulator's family.
    EvaluationSave()
    {
        sim.setFamily("80");
        ctx.decoder.decoder_typ = 80;
        // A save makes some eighty exchanges, none of which should run out of time on a busy machine.
        ctx.link.replyTimeMs = 5000;
        ctx.link.Timer1.setInterval(ctx.link.replyTimeMs);
        ctx.decoder.decoder_sublevel = 3;
        ctx.decoder.xt_version = 2;
        auto& t = ctx.editor.cv_tabelle;
        // A consistent evaluation: a save without edits changes no place or grid CV.
        t(39, 2) = QStringLiteral("4");
        t(40, 2) = QStringLiteral("16");
        // Stored places: class place k holds k at CV101+k, and number place k holds 2k at CV111+k.
        // For example CV103 = 2 and CV113 = 4, so a case that sets place 3 to 9 has exactly one
        // place to write.
        for (int k = 0; k < 8; ++k) {
            t(101 + k, 2) = QString::number(k);
            t(111 + k, 2) = QString::number(2 * k);
        }
        // Class grid CVs 120 to 135 with commands 43 to 58, and number grid CVs 140 to 171 with
        // commands 60 to 91, all start at zero; the four entries below then give class 2 and
        // number 3 some content.
        for (int cv : {120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135})
            t(cv, 2) = QStringLiteral("0");
        for (int cv = 43; cv <= 58; ++cv)
            t(cv, 2) = QStringLiteral("0");
        for (int cv = 140; cv <= 171; ++cv)
            t(cv, 2) = QStringLiteral("0");
        for (int cv = 60; cv <= 91; ++cv)
            t(cv, 2) = QStringLiteral("0");
        t(122, 2) = QStringLiteral("66"); // class 2: position 2 and command 7
        t(45, 2) = QStringLiteral("7");
        t(143, 2) = QStringLiteral("81"); // number 3: rows 1 and 5, command 12 with the flag
        t(63, 2) = QStringLiteral("140");
        // A cancelled battery choice writes CV99 = 3 back instead of the choice's 19. CV100 = 145
        // never goes out as it stands, because every case writes its own CV100.
        t(99, 2) = QStringLiteral("3");
        t(100, 2) = QStringLiteral("145");
    }

    // placeEntry reads place k from the table, so passing these places unchanged makes the save
    // write no place at all.
    EvaluationPlaces storedPlaces(EvaluationKind kind) const
    {
        EvaluationPlaces places{};
        for (int k = 1; k <= 8; ++k)
            places[k - 1] = placeEntry(kind, ctx.editor.cv_tabelle, k);
        return places;
    }

    // Runs the save and returns its writes and pauses in order.
    QStringList save(const EvaluationGrid& grid, const EvaluationPlaces& places, const BatteryChoice& battery)
    {
        // With the records cleared, sim.requests() starts empty and frames counts from zero for
        // this save.
        sim.clearRecords();
        QStringList log;
        int frames = 0;
        auto takeFrames = [&] {
            const QList<QByteArray> requests = sim.requests();
            for (; frames < requests.size(); ++frames) {
                // A write goes out as an "EWS" request followed by its frame. frames moves past
                // both and keeps its place between calls, so each request is logged once however
                // often takeFrames runs.
                if (requests[frames] == "EWS" && frames + 1 < requests.size()) {
                    const QByteArray frame = requests[++frames];
                    // Byte 0 holds the CV less one and byte 1 the value, so a frame {102, 9} logs
                    // as "103=9". A shorter frame is logged by its size, so the comparison fails
                    // and shows it.
                    if (frame.size() >= 2)
                        log << w(quint8(frame[0]) + 1, quint8(frame[1]));
                    else
                        log << QStringLiteral("a frame of %1 bytes").arg(frame.size());
                }
            }
        };
        EvaluationSaveHooks hooks;
        // The battery dialog hook returns the case's choice and shows nothing.
        hooks.batteryDialog = [&] { return battery; };
        // Frames are taken before the pause is logged, so each write appears ahead of the pause
        // that follows it. onPause runs last, so a test can change the module's fault for the
        // frames sent after this pause.
        hooks.pause = [&](double seconds) {
            takeFrames();
            log << p(seconds);
            onPause();
        };
        saveEvaluation(ctx, haupt, grid, places, hooks);
        // Picks up any frames sent after the last pause, which no hook call collected.
        takeFrames();
        return log;
    }

    // The image byte of a CV as the module keeps it; -1 when its image holds no byte for it, which
    // fails the case that expected one.
    int imageValue(int cv) const
    {
        const QByteArray image = sim.image();
        // The layout position less one indexes the image; a position outside the image gives -1.
        const qsizetype at = layouts::positionOf(layouts::Layout::Xt80, cv) - 1;
        return at >= 0 && at < image.size() ? quint8(image[at]) : -1;
    }

    // Runs at the end of every pause hook; a test replaces it to set faults between frames.
    std::function<void()> onPause = [] {};
};

TEST_F(EvaluationSave, WritesTheBatteryChoiceThePlacesAndTheFixedCvs)
{
    const struct
    {
        const char* name;
        EvaluationKind kind;
        int answer;
        BatteryChoice battery;
        bool changePlace3;
        int report;
    } cases[] = {
        {"class, no battery test", EvaluationKind::VehicleClass, Answer::No, {}, false, 145},
        {"class, confirmed",
         EvaluationKind::VehicleClass,
         Answer::Yes,
         {Outcome::Confirmed, 19, 144},
         true,
         146},
        {"class, cancelled",
         EvaluationKind::VehicleClass,
         Answer::Yes,
         {Outcome::Cancelled, 19, 144},
         false,
         145},
        {"numbers, no battery test", EvaluationKind::VehicleNumber, Answer::No, {}, true, 146},
        {"numbers, confirmed",
         EvaluationKind::VehicleNumber,
         Answer::Yes,
         {Outcome::Confirmed, 0, 16},
         false,
         145},
        {"numbers, cancelled",
         EvaluationKind::VehicleNumber,
         Answer::Yes,
         {Outcome::Cancelled, 0, 16},
         true,
         146},
    };
    // Each case starts from the table as read: a save puts what the module took into it.
    const CvTable read = ctx.editor.cv_tabelle;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool classes = c.kind == EvaluationKind::VehicleClass;
        auto& t = ctx.editor.cv_tabelle;
        // The table is restored for each case, because the previous save stored the module's
        // values into it.
        t = read;
        // These values are ones the save changes: for classes 13 becomes 11 and 6 becomes 2, and
        // for numbers 255 becomes 237 and 5 becomes 1, as the expected writes below show.
        t(98, 2) = classes ? QStringLiteral("13") : QStringLiteral("255");
        t(24, 2) = classes ? QStringLiteral("6") : QStringLiteral("5");

        QStringList expected;
        // Answer No skips the battery dialog and writes only CV100 = 0.
        if (c.answer == Answer::No) {
            expected << w(100, 0) << p(0.1);
        } else if (c.battery.outcome == Outcome::Cancelled) {
            expected << w(99, 3) << p(0.1);
            zeros(expected, 100, classes ? 100 : 108, 0.1);
        } else {
            expected << w(99, c.battery.akku_flags1) << p(0.1) << w(100, c.battery.akku_flags2) << p(0.1);
            if (!classes)
                zeros(expected, 101, 108, 0.1);
        }
        EvaluationPlaces places = storedPlaces(c.kind);
        if (classes) {
            // Every class place gets a pause, whether or not it is written; only place 3, when
            // changed, adds its write 103=9 ahead of that pause.
            for (int k = 1; k <= 8; ++k) {
                if (k == 3 && c.changePlace3)
                    expected << w(103, 9);
                expected << p(0.1);
            }
            // Each of the 16 class columns pauses twice, once for its function bits and once for
            // its command, and writes nothing, because the grid agrees with the table.
            for (int g = 0; g < 16; ++g)
                expected << p(0.1) << p(0.1);
            // CV98 is written without a pause of its own. A class save then clears the number
            // places CV111 to CV118 and the number grid CV140 to CV170, and writes CV24 last.
            expected << w(98, 11);
            zeros(expected, 111, 118, 0.1);
            zeros(expected, 140, 170, 0.1);
            expected << w(24, 2) << p(0.1);
        } else {
            for (int k = 1; k <= 8; ++k) {
                if (k == 3 && c.changePlace3)
                    expected << w(113, 9);
                // Number places and the 32 number columns pause 0.05 s each, half the class pause.
                expected << p(0.05);
            }
            for (int n = 0; n < 32; ++n)
                expected << p(0.05);
            // A number save ends with CV98 = 237, then clears class grid CV120 to CV127, then
            // writes CV24 = 1.
            expected << w(98, 237);
            zeros(expected, 120, 127, 0.1);
            expected << w(24, 1) << p(0.1);
        }
        // places counts from zero: index 2 is place 3, whose CV is 103 for classes and 113 for
        // numbers.
        if (c.changePlace3)
            places[2] = 9;

        // Answers go in the order they are asked: the question, then for classes an Ok to the
        // message keyed M614, then the report. The report's key is M146 in the cases that change
        // place 3 and M145 in the others.
        ui.answerMessage(c.answer, QStringLiteral("M480"));
        if (classes)
            ui.answerMessage(Answer::Ok, QStringLiteral("M614"));
        ui.answerMessage(Answer::Ok, QStringLiteral("M%1").arg(c.report));
        const EvaluationGrid grid(c.kind, t, ctx.decoder.xt_version);
        EXPECT_EQ(save(grid, places, c.battery), expected);

        EXPECT_EQ(ui.lastRequest().title, classes ? "M147" : "M149");
        EXPECT_FALSE(ctx.link.serie_aktiv);
        EXPECT_FALSE(ctx.link.ohne_meldung);
        // Only write entries split into two parts, and each of them must now stand in the module's
        // image.
        for (const QString& write : expected) {
            const QStringList parts = write.split(QLatin1Char('='));
            if (parts.size() == 2) {
                EXPECT_EQ(imageValue(parts[0].toInt()), parts[1].toInt()) << qPrintable(write);
            }
        }
        // ASSERT ends the loop when an answer is left unused, because a later case would otherwise
        // consume it.
        ASSERT_TRUE(ui.allUsed());
    }
}

TEST_F(EvaluationSave, AskedQuestionAndNoticeSayWhatTheSaveDoes)
{
    // With these CV39 and CV40 values the save makes three requests: the question, an information
    // notice and the report.
    ctx.editor.cv_tabelle(39, 2) = QStringLiteral("3");
    ctx.editor.cv_tabelle(40, 2) = QStringLiteral("2");
    ui.answerMessage(Answer::No).answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    const EvaluationGrid grid(EvaluationKind::VehicleClass, ctx.editor.cv_tabelle, 2);
    save(grid, storedPlaces(EvaluationKind::VehicleClass), {});
    // The question offers Yes and No and defaults to No; the notice lists M614, M615 and M616
    // after M618.
    ASSERT_EQ(ui.requests.size(), 3);
    EXPECT_EQ(ui.requests.value(0).text, "M480\r\n");
    EXPECT_EQ(ui.requests.value(0).buttons, Buttons::YesNo);
    EXPECT_EQ(ui.requests.value(0).defaultAnswer, Answer::No);
    EXPECT_EQ(ui.requests.value(0).title, "M481");
    EXPECT_EQ(ui.requests.value(1).text, "M618\r\n\r\nM614\r\nM615\r\nM616\r\n");
    EXPECT_EQ(ui.requests.value(1).icon, Icon::Information);
    EXPECT_EQ(ui.requests.value(2).text, "M145\r\n");
}

TEST_F(EvaluationSave, ADeadLineOrAnotherDecoderEndsTheSaveWithOneReportAndNothingWritten)
{
    // The table counts as read from a family-80 module, so a module that answers as family 27 or
    // 81 is a different device.
    ctx.editor.decoder_gelesen = true;
    ctx.editor.tableFamily = 80;
    ctx.decoder.decoder_typ = 80;
    EvaluationPlaces places = storedPlaces(EvaluationKind::VehicleClass);
    // A changed place 3 gives the save a place write that must not reach the module.
    places[2] = 9;
    const EvaluationGrid grid(EvaluationKind::VehicleClass, ctx.editor.cv_tabelle, 2);
    const struct
    {
        const char* name;
        QByteArray family;
        SimFault fault;
        QString reason;
    } cases[] = {
        {"an MV07 in the module's place", "27", {}, "M744\r\nM745 MV-XT\r\nM212"},
        {"no answer", "80", simFault(SimFault::Kind::Silence), "M950"},
        {"an unknown device", "81", {}, "M234\r\nM572"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh simulator with its own family and fault.
        resetSim();
        sim.setFamily(c.family);
        sim.setFault(c.fault);
        if (c.fault.kind == SimFault::Kind::Silence)
            useSilentModuleTimers(ctx.link);
        else
            useAnsweringModuleTimers(ctx.link);
        // The image before the save, used to show afterwards that nothing was written.
        const QByteArray before = sim.image();
        ui.requests.clear();
        ui.answerMessage(Answer::No, QStringLiteral("M480"));
        // The report is expected to carry the case's reason and then the CVs left unwritten,
        // starting with CV100, the changed CV103, CV98 and CV111 and ending at CV170.
        ui.answerMessage(Answer::Ok, c.reason + QStringLiteral("\r\nCV 100, CV 103, CV 98, CV 111, "));

        save(grid, places, {});

        ASSERT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.requests.size(), 2) << "the question and the one report";
        EXPECT_TRUE(ui.lastRequest().text.endsWith(QStringLiteral("CV 169, CV 170 M870")))
            << qPrintable(ui.lastRequest().text);
        EXPECT_EQ(ui.lastRequest().title, "M147");
        // Only the identification request reached the module; no EWS write followed it.
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"}) << "nothing after the identification";
        EXPECT_EQ(sim.image(), before);
        EXPECT_FALSE(ctx.link.serie_aktiv);
    }
}

TEST_F(EvaluationSave, AFailedWriteIsNamedInTheReport)
{
    // The module refuses the frame that follows CV100's: the one of place 3.
    onPause = [this] {
        const QList<QByteArray> requests = sim.requests();
        const bool afterCv100 = !requests.isEmpty() && requests.last().startsWith(char(99));
        sim.setFault(afterCv100 ? simFault(SimFault::Kind::Refusal, "frame") : SimFault{});
    };
    EvaluationPlaces places = storedPlaces(EvaluationKind::VehicleClass);
    places[2] = 9;
    // Three answers: No to the question, Ok to the M614 message, and Ok to the report naming CV
    // 103.
    ui.answerMessage(Answer::No)
        .answerMessage(Answer::Ok, QStringLiteral("M614"))
        .answerMessage(Answer::Ok, QStringLiteral("CV 103"));
    const EvaluationGrid grid(EvaluationKind::VehicleClass, ctx.editor.cv_tabelle, 2);
    const QStringList log = save(grid, places, {});
    EXPECT_TRUE(ui.allUsed());
    // The refused write shows no message of its own; only the report names it.
    EXPECT_EQ(ui.messages.size(), 3) << "the refusal is named once, in the report";
    EXPECT_TRUE(log.contains(w(103, 9))) << "the module was asked";
    EXPECT_TRUE(log.contains(w(140, 0))) << "the save went on";
    EXPECT_EQ(ui.lastRequest().text, "M83\r\nCV 103 M94");
    EXPECT_EQ(ui.lastRequest().title, "M147");
    // The report that a fully written save with a changed place gives (M146 in the first test)
    // must not appear.
    EXPECT_FALSE(ui.messages.join(QLatin1Char('|')).contains(QStringLiteral("M146")));
    EXPECT_NE(imageValue(103), 9);
}

} // namespace
