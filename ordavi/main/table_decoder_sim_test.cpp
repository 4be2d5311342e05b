// The decoder whose values the CV table holds, on the simulated module: what another decoder
// answering in its place gets, and what a save records.
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"
#include "tools/decoder-sim/family_image.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// An MV07 that has been read, with CV3 = 9 typed for it and not yet written.
class TableDecoderSimTest : public SimulatedDecoderWindow
{
  protected:
    void SetUp() override
    {
        startWindow("27", defaultImage("27"));
        window.Start_Click();
        ASSERT_EQ(ctx.editor.tableFamily, 7) << shownMessages().toStdString();
        window.selectCvIndex(2);
        widgets.CV_Wert->setText(QStringLiteral("9"));
        window.Enter_Taste_Click();
        ASSERT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        sim.clearRecords();
        ui.messages.clear();
    }

    // An MV05 takes the MV07's place on the line.
    void connectMv05()
    {
        sim.setFamily("15");
        sim.setImage(defaultImage("15"));
    }

    // The one box that refuses the MV05 for the MV07's list.
    QString mv05Refused() const
    {
        return text(201) + "\r\n" + text(202) + " MV07\r\n\r\n" + text(206) + "\r\n\r\n" + text(215);
    }

    // CV3's value still waits for the MV07, and the main list marks it.
    void expectCv3Waits()
    {
        EXPECT_EQ(ctx.editor.cv_tabelle(3, 15), QStringLiteral("9"));
        EXPECT_EQ(ctx.editor.tableFamily, 7);
        EXPECT_FALSE(widgets.List1->findItems(QStringLiteral("[9]"), Qt::MatchContains).isEmpty());
    }
};

// "c" on the read button writes one CV and then reads the decoder. Refused because another kind of
// decoder answered (a module of the second kind is an unknown device to every write), it stops
// there, as the single write does: a read of that decoder would drop the value typed for the MV07.
TEST_F(TableDecoderSimTest, TheCKeyRefusedForAnotherDecoderReadsNothing)
{
    const struct
    {
        QByteArray family;
        QString refusal;
    } answering[] = {
        {"15", mv05Refused()},
        {"81", text(234) + "\r\n" + text(572)},
    };
    for (const auto& other : answering) {
        SCOPED_TRACE(other.family.toStdString());
        sim.setFamily(other.family);
        sim.setImage(defaultImage(other.family));
        sim.clearRecords();
        ui.messages.clear();
        ui.answerInput(QStringLiteral("5")).answerInput(QStringLiteral("1"));
        ui.answerMessage(Answer::Ok, other.refusal);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
        QCoreApplication::sendEvent(widgets.Start, &key);

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages, QStringList{other.refusal});
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"});
        expectCv3Waits();
    }
}

} // namespace
