// How the write of a taken-over speed table ends: its report stands in front of the button that
// still writes what waits, the read after it tells its own failure, and a step the table can never
// bring to the decoder leaves the main list showing what the decoder holds.
#include "dialogs/driving/driving_sim_support.h"
#include "dialogs/driving/speed_table_window.h"
#include "tests/support/list_widget_line.h"

#include <QPushButton>

namespace {

class TableWriteEnd : public DrivingSimWindow
{
  protected:
    // Opens the speed-step editor, sets step `step` to `value` (by its chooser and value box) or
    // takes the standard curve, and takes the table over.
    void takeOver(std::optional<std::pair<int, int>> typed)
    {
        ui.onModal([typed](QDialog& dialog) {
            auto* editor = dynamic_cast<Fahrstufen*>(&dialog);
            EXPECT_TRUE(editor) << "another window opened: " << dialog.objectName().toStdString();
            if (!editor)
                return int(QDialog::Rejected);
            if (typed) {
                editor->editor().chooseStep(typed->first - 1);
                editor->editor().changeValueText(QString::number(typed->second));
                editor->editor().enterValue();
            } else {
                editor->generate(Curve::Standard);
            }
            editor->Uebernehmen_Click();
            return editor->result();
        });
        windows.runCommand(QStringLiteral("mnu_fahrstufen"));
        ASSERT_TRUE(ctx.editor.fahrstufen_uebernommen);
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    }

    QPushButton* tableButton() const { return widgets.find<QPushButton>("Einzelne_speichern"); }

    QStringList shownList() const
    {
        QStringList lines;
        for (int row = 0; row < widgets.List1->count(); ++row)
            lines << lineOf(*widgets.List1, row);
        return lines;
    }
};

// Steps the line did not bring to the decoder still wait: the report of the write stands in front
// of the button that writes them, with that button's caption.
TEST_F(TableWriteEnd, TheReportStandsBeforeTheButtonThatWritesWhatWaits)
{
    ASSERT_NO_FATAL_FAILURE(readMv07WithSteps([](int) { return 3; }));
    ASSERT_NO_FATAL_FAILURE(takeOver(std::nullopt));
    SimFault deadLine{SimFault::Kind::Silence, "EWS"};
    deadLine.afterFrames = 7;
    sim.setFault(deadLine);
    useSilentModuleTimers(ctx.link);
    QStringList notWritten;
    for (int cv = 90; cv >= 70; --cv)
        notWritten << QStringLiteral("CV %1").arg(cv);
    QString behindTheReport;
    ui.answerMessage(Answer::Ok,
                     text(233) + QStringLiteral("\r\n") + notWritten.join(QStringLiteral(", ")) +
                         QLatin1Char(' ') + text(870),
                     [&] { behindTheReport = tableButton()->text(); });
    tableButton()->click();
    sim.setFault({});
    useAnsweringModuleTimers(ctx.link);

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(behindTheReport, captionText(ctx, 248));
    EXPECT_EQ(tableButton()->text(), captionText(ctx, 248));
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_EQ(decoderValue(91), 72) << "step 7 of the curve";
    EXPECT_EQ(decoderValue(90), 3) << "step 8 as the decoder kept it";
}

// Write-all that leaves the speed steps out reads the decoder after it: the table still waits, and
// the button writes it.
TEST_F(TableWriteEnd, AReadThatKeepsTheTableLeavesItsButton)
{
    ASSERT_NO_FATAL_FAILURE(readMv07WithSteps([](int) { return 3; }));
    ASSERT_NO_FATAL_FAILURE(takeOver(std::nullopt));
    ui.answerMessage(Answer::No, text(200));
    ui.answerMessage(Answer::Ok, text(199));
    ui.answerMessage(Answer::Ok, text(628) + QStringLiteral("\r\n") + text(629));
    widgets.Alle_speichern->click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER", "%", "ER"})) << "the read-back and the read";
    EXPECT_TRUE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_EQ(tableButton()->text(), captionText(ctx, 248));
}

// The read after the table's writes is the user's to know about: when the module does not answer
// it, or its image does not come, its box says so.
class ReadAfterTheTable : public TableWriteEnd, public testing::WithParamInterface<const char*>
{
};

TEST_P(ReadAfterTheTable, ThatGetsNoAnswerIsTold)
{
    ASSERT_NO_FATAL_FAILURE(readMv07WithSteps([](int) { return 3; }));
    ASSERT_NO_FATAL_FAILURE(takeOver(std::nullopt));
    SimFault silentRead{SimFault::Kind::Silence, GetParam()};
    silentRead.afterFrames = 28;
    sim.setFault(silentRead);
    useSilentModuleTimers(ctx.link);
    ui.answerMessage(Answer::Ok, text(198));
    ui.answerMessage(Answer::Ok, text(233));
    tableButton()->click();
    sim.setFault({});
    useAnsweringModuleTimers(ctx.link);

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(decoderValue(97), 45) << "the table reached the decoder";
}

INSTANTIATE_TEST_SUITE_P(Request, ReadAfterTheTable, testing::Values("%", "ER"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "%" ? "Identification" : "Image";
                         });

// A decoder of the newer layout whose top step another program set to 255 shows the older layout:
// the table's step 28 of 163 would bring it back, which only the single write of the step asks
// about. The table's write names it; the step waits no more, the main list shows the decoder's 255
// for the byte that step 28 and CV5 share, and the next read asks about nothing.
TEST_F(TableWriteEnd, AStepTheTableNeverBringsShowsWhatTheDecoderHolds)
{
    ASSERT_NO_FATAL_FAILURE(readMv07OfTopStep255());
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ui.messages.clear();
    ASSERT_NO_FATAL_FAILURE(takeOver(std::pair{28, 163}));
    ASSERT_TRUE(shownList().contains(QStringLiteral("Fahrstufe 28 = 163")))
        << shownList().join(" | ").toStdString();
    sim.clearRecords();

    ui.answerMessage(Answer::Ok, text(717) + QStringLiteral("\r\nCV 70 ") + text(94) +
                                     QStringLiteral("\r\n") + text(948));
    tableButton()->click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER", "%", "ER"})) << "the measure and the read";
    EXPECT_EQ(decoderValue(70), 255);

    const QStringList lines = shownList();
    EXPECT_TRUE(lines.contains(QStringLiteral("Fahrstufe 28 = 255"))) << lines.join(" | ").toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("Fahrstufe 28 = 163")));
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen);
    EXPECT_NE(tableButton()->text(), captionText(ctx, 248));

    ui.messages.clear();
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    EXPECT_TRUE(ui.messages.isEmpty()) << shownMessages().toStdString();
}

} // namespace
