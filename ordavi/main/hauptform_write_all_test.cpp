#include "main/cv_abfrage.h"
#include "main/step_lines.h"
#include "tests/support/hauptform_test_support.h"

#include <QPushButton>

namespace {

// The confirmation list keeps what it offers and queues every line; another window in its place
// fails the case.
int confirmAll(QDialog& dialog)
{
    auto* list = dynamic_cast<CV_Abfrage*>(&dialog);
    if (!list) {
        ADD_FAILURE() << "another window opened in place of the confirmation list: "
                      << dialog.objectName().toStdString();
        return dialog.result();
    }
    list->Command3_Click();
    return int(QDialog::Accepted);
}

// The question whether to write the speed steps CV70 to CV97 goes only to the decoders that have
// them; the others write as if answered No.
TEST_F(HauptformTest, OnlyVehicleDecodersAreAskedAboutTheSpeedSteps)
{
    const struct
    {
        int family;
        bool asked;
    } cases[] = {{0, true}, {7, true}, {8, true}, {57, false}, {80, false}};
    startWithDecoder(7);
    int value = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        ctx.decoder.decoder_typ = c.family;
        ctx.editor.abfrage_antwort = Answer::Yes;
        ctx.editor.cv_tabelle(30, 15) = QString::number(++value);
        if (c.asked)
            ui.answerMessage(Answer::No, QStringLiteral("T200"));
        ui.onModal(confirmAll);
        // The module is told of as the module.
        const bool module = c.family >= 80;
        ui.answerMessage(Answer::Ok, QLatin1String(module ? "T892" : "T198"));
        ui.answerMessage(Answer::Ok, QLatin1String(module ? "T893" : "T628"));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(ctx.editor.abfrage_antwort, Answer::No);
        EXPECT_EQ(services.decoder[30], value);
    }
}

// The direct mode writes what the main list shows: the pending values, and the steps of a speed
// table taken over into the list; once they are written, the exit no longer asks about them.
TEST_F(HauptformTest, TheDirectModeWritesATakenOverSpeedTable)
{
    startWithDecoder(7);
    for (int cv = 70; cv <= 97; ++cv)
        takeOverStep(ctx, 98 - cv, cv - 60, StepScale::Steps);
    ctx.editor.cv_tabelle(30, 15) = QStringLiteral("4");
    ctx.editor.cv_tabelle(80, 15) = QStringLiteral("99");
    widgets.Alle_speichern->setText(QStringLiteral("C886"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T198"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();

    std::vector<std::pair<int, int>> expected{{30, 4}};
    for (int cv = 70; cv <= 97; ++cv)
        expected.emplace_back(cv, cv == 80 ? 99 : cv - 60);
    EXPECT_EQ(services.writes, expected) << "the direct mode writes the typed values and the table's steps";
    EXPECT_FALSE(ctx.editor.fahrstufen_uebernommen) << "the table written waits no more";
    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
}

// An edit that the confirmation list does not offer, for no choice of the user's, is never reported
// as sent: the closing message names it, and it stays pending. A speed step the user left out by
// answering No is the user's choice.
TEST_F(HauptformTest, AnEditTheListLeavesOutIsNotReportedAsSent)
{
    startWithDecoder(7);
    ctx.editor.cv_tabelle(30, 15) = QStringLiteral("4");
    ctx.editor.cv_tabelle(80, 15) = QStringLiteral("6");
    ctx.editor.cv_tabelle(172, 15) = QStringLiteral("5");
    ui.answerMessage(Answer::No, QStringLiteral("T200"));
    ui.onModal(confirmAll);
    ui.answerMessage(Answer::Ok, QStringLiteral("T871\r\nCV 172 T094"));
    ui.answerMessage(Answer::Ok, QStringLiteral("T628"));
    window.Alle_speichern_Click();

    EXPECT_TRUE(ui.allUsed()) << ui.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(services.writes, (std::vector<std::pair<int, int>>{{30, 4}}));
    EXPECT_EQ(ctx.editor.cv_tabelle(172, 15), QStringLiteral("5"));
}

// A batch judges the turnout positions it writes by their new values, each once it is written:
// 0 is the two-way turnout's position 2, and the old values in the table do not count. A written
// position the type does not take is offered for correction.
TEST_F(HauptformTest, TheBatchJudgesTurnoutPositionsByTheValuesItWrites)
{
    const struct
    {
        const char* cv40;
        const char* cv41;
        QStringList messages;
    } cases[] = {
        {"0", "0", {"T892", "T893"}},
        {"1", "5", {"T179", "T892", "T893"}},
    };
    startWithDecoder(80);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cv41);
        const std::pair<int, const char*> table[] = {{39, "2"}, {40, "4"}, {41, "8"}};
        for (const auto& [cv, value] : table) {
            ctx.editor.cv_tabelle(cv, 2) = QLatin1String(value);
            services.decoder[cv] = QString::fromLatin1(value).toInt();
        }
        ctx.editor.cv_tabelle(40, 15) = QLatin1String(c.cv40);
        ctx.editor.cv_tabelle(41, 15) = QLatin1String(c.cv41);
        ui.onModal(confirmAll);
        for (const QString& message : c.messages)
            ui.answerMessage(Answer::Ok, message);
        const qsizetype before = ui.messages.size();
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << ui.messages.mid(before).join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(services.decoder[40], QString::fromLatin1(c.cv40).toInt());
        EXPECT_EQ(services.decoder[41], QString::fromLatin1(c.cv41).toInt());
    }
}

} // namespace
