#include "link/link_fixture_test_support.h"
#include "link/protocol.h"
#include "link/schreibe_cv.h"
#include "link/write_series.h"
#include "texts/language_files.h"

using Protocol::bytes;

namespace {

using Kind = SimFault::Kind;

// Series of writes into the simulated MV08, which was read before.
class WriteSeriesTest : public LinkTest
{
  protected:
    WriteSeriesTest()
    {
        ctx.editor.decoder_gelesen = true;
        ctx.editor.tableFamily = 8;
        ctx.decoder.decoder_typ = 8;
        ctx.link.serie_aktiv = true;
    }

    // Writes CV29 to CV32, each the value 5; true for those the decoder took.
    QList<bool> writeFour()
    {
        QList<bool> written;
        for (int cv = 29; cv <= 32; ++cv) {
            ctx.editor.aktuelle_cv = cv;
            written << schreibe_cv(ctx, haupt, 5);
        }
        return written;
    }
};

TEST_F(WriteSeriesTest, ALostLineOrAnotherDecoderStopsTheSeriesWithoutABoxPerCv)
{
    const struct
    {
        const char* name;
        QByteArray family;
        SimFault fault;
        QString reason;
        QList<QByteArray> requests; // all the module got
    } cases[] = {
        {"silent line", "28", simFault(Kind::Silence), "M233", {"%"}},
        {"silent after the command", "28", simFault(Kind::Silence, "EWS"), "M233", {"%", "EWS"}},
        {"unknown device", "81", {}, "M234\r\nM572", {"%"}},
        {"decoder of another family", "27", {}, "M744\r\nM745 MV08\r\nM212", {"%"}},
        {"trailer decoder", "A7", {}, "M744\r\nM745 MV08\r\nM746", {"%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSim();
        sim.setFamily(c.family);
        sim.setFault(c.fault);
        {
            const WriteSeries series(ctx);
            EXPECT_EQ(writeFour(), QList<bool>(4, false));
            EXPECT_TRUE(series.stopped());
            EXPECT_EQ(series.notWritten(), (QList<int>{29, 30, 31, 32}));
        }
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(sim.requests(), c.requests);
        EXPECT_EQ(notWrittenText(ctx, {29, 30, 31, 32}),
                  c.reason + QStringLiteral("\r\nCV 29, CV 30, CV 31, CV 32 M870"));
        EXPECT_EQ(ctx.decoder.decoder_typ, 8);
    }

    // After the series a write goes out again, and reports its own failure.
    resetSim();
    sim.setFamily("28");
    sim.setFault(simFault(Kind::Silence));
    ui.answerMessage(Answer::Ok, "M233");
    ctx.editor.aktuelle_cv = 29;
    EXPECT_FALSE(schreibe_cv(ctx, haupt, 5));
    EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
}

// Refused frames let the series go on and are named once, as the series ends: by the caller's
// report, or by the series itself.
TEST_F(WriteSeriesTest, RefusedFramesAreNamedOnceWhenTheSeriesEnds)
{
    SimFault refusal = simFault(Kind::Refusal, "frame");
    refusal.cvs = {30, 32};
    for (const auto report : {WriteSeries::Report::ByCaller, WriteSeries::Report::ByItself}) {
        const bool byItself = report == WriteSeries::Report::ByItself;
        SCOPED_TRACE(byItself ? "by itself" : "by the caller");
        resetSim();
        sim.setFault(refusal);
        ui.messages.clear();
        {
            const WriteSeries series(ctx, report);
            EXPECT_EQ(writeFour(), (QList<bool>{true, false, true, false}));
            EXPECT_FALSE(series.stopped());
            EXPECT_EQ(series.notWritten(), (QList<int>{30, 32}));
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();
            if (byItself)
                ui.answerMessage(Answer::Ok);
        }
        EXPECT_TRUE(ui.allUsed());
        EXPECT_EQ(ui.messages, byItself ? QStringList{"M83\r\nCV 30, CV 32 M870"} : QStringList{});
        EXPECT_EQ(notWrittenText(ctx, {30, 32}), "M83\r\nCV 30, CV 32 M870");
        EXPECT_EQ(sim.requests().mid(6, 3), (QList<QByteArray>{"%", "EWS", bytes({30, 5, 35})}));
    }

    // A write alone tells its refusal at once.
    resetSim();
    sim.setFault(refusal);
    ui.answerMessage(Answer::Ok, "M83\r\nCV 30 M94");
    ctx.editor.aktuelle_cv = 30;
    EXPECT_FALSE(schreibe_cv(ctx, haupt, 5));
    EXPECT_TRUE(ui.allUsed());
}

// A refused write command is a refusal like a refused frame: the series asks for every CV and names
// them all once, as it ends.
TEST_F(WriteSeriesTest, ARefusedCommandIsNamedOnceWhenTheSeriesEnds)
{
    sim.setFault(simFault(Kind::Refusal, "EWS"));
    {
        const WriteSeries series(ctx, WriteSeries::Report::ByItself);
        EXPECT_EQ(writeFour(), QList<bool>(4, false));
        EXPECT_FALSE(series.stopped());
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();
        ui.answerMessage(Answer::Ok);
    }
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.messages, QStringList{"M83\r\nCV 29, CV 30, CV 31, CV 32 M870"});
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "EWS", "%", "EWS", "%", "EWS", "%", "EWS"}));
}

TEST_F(WriteSeriesTest, ASeriesWithoutAReportOfItsOwnTellsItsStopOnceAsItEnds)
{
    sim.setFault(simFault(Kind::Silence, "frame"));
    {
        const WriteSeries series(ctx, WriteSeries::Report::ByItself);
        writeFour();
        EXPECT_TRUE(ui.messages.isEmpty());
        ui.answerMessage(Answer::Ok, "M233\r\nCV 29, CV 30, CV 31, CV 32 M870");
    }
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.messages.size(), 1);
}

// The words after a list of CVs agree with its length where the language makes a difference.
TEST_F(WriteSeriesTest, AListOfSeveralCvsTakesThePlural)
{
    const struct
    {
        const char* language;
        QList<int> cvs;
        QString text;
    } cases[] = {
        {"Franz", {5}, "CV 5 – non traité."},
        {"Franz", {1, 3, 7}, "CV 1, CV 3, CV 7 – non traités."},
        {"Spanisch", {12}, "CV 12 – no procesado."},
        {"Spanisch", {1, 3}, "CV 1, CV 3 – no procesados."},
        {"Deutsch", {1, 3}, "CV 1, CV 3 – nicht verarbeitet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        loadLanguageFiles(ctx, QLatin1String(c.language));
        EXPECT_EQ(notProcessedList(ctx, c.cvs), c.text);
    }
}

} // namespace
