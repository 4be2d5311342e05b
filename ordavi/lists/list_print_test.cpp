/*
 * Tests the CV-list printout: the lines built for each decoder family and firmware, and the print
 * command's path through heading prompt, printer dialog and failing output. The folder's message
 * texts name their number, so text 849 shows as T849 in the lines. The command tests script the
 * answers in the order the command asks for them, and an empty heading or a cancelled dialog must
 * leave no file.
 */
#include "lists/list_print.h"
#include "lists/lists_test_support.h"
#include "lists/print_command.h"
#include "platform/printer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/list_ends.h"

#include <QFileInfo>

namespace {

class Printing : public ListFolder
{
  protected:
    Printing()
    {
        // Every row up to 256 is filled, so only the family's last CV ends the list; cv % 7 gives
        // known values, e.g. CV139 holds 6.
        for (int cv = 1; cv <= 256; ++cv) {
            ctx.editor.cv_tabelle(cv, 1) = QString::number(cv);
            ctx.editor.cv_tabelle(cv, 2) = QString::number(cv % 7);
            ctx.editor.cv_tabelle(cv, 4) = QStringLiteral("Beschreibung %1").arg(cv);
        }
    }
};

TEST_F(Printing, LinesUpToTheFamilysLastCv)
{
    struct Case
    {
        int typ, firmware;
        QString last;
    };
    // Types 6 and 8, and 57 and 80, sit on either side of the limits 7 and 80; firmware 4 and 5
    // test the switch from CV159 to CV172.
    const Case cases[] = {{0, 5, QStringLiteral("CV 139\t\tT849= 6\tBeschreibung 139")},
                          {6, 0, QStringLiteral("CV 139\t\tT849= 6\tBeschreibung 139")},
                          {8, 4, QStringLiteral("CV 159\t\tT849= 5\tBeschreibung 159")},
                          {8, 5, QStringLiteral("CV 172\t\tT849= 4\tBeschreibung 172")},
                          {57, 0, QStringLiteral("CV 159\t\tT849= 5\tBeschreibung 159")},
                          {80, 1, QStringLiteral("CV 175\t\tT849= 0\tBeschreibung 175")}};
    for (const Case& c : cases) {
        ctx.decoder.decoder_typ = c.typ;
        ctx.decoder.firmware_nr = c.firmware;
        const QStringList lines = printedListLines(ctx, QStringLiteral("Lok 7"));
        EXPECT_EQ(lines.value(0), QStringLiteral("Lok 7"));
        EXPECT_EQ(lines.value(1), QStringLiteral("\r\n\r\n"));
        EXPECT_EQ(lines.value(2), QStringLiteral("CV 1\t\tT849= 1\tBeschreibung 1"));
        EXPECT_EQ(lastOf(lines), c.last) << c.typ << "/" << c.firmware;
    }
    // The context keeps type 80 from the last case, so clearing column 1 of CV50 stops the list at
    // CV49 although 175 are allowed.
    ctx.editor.cv_tabelle(50, 1).clear();
    EXPECT_EQ(lastOf(printedListLines(ctx, QStringLiteral("x"))),
              QStringLiteral("CV 49\t\tT849= 0\tBeschreibung 49"));
}

TEST_F(Printing, CommandPrintsToThePrinterChosen)
{
    const QString pdf = folder.filePath(QStringLiteral("liste.pdf"));
    {
        Printer printer(pdf);
        // An empty heading: no printer dialog, nothing printed.
        ui.answerInput(QString());
        mnu_FzCVdrucken(ctx, printer);
        // The printer dialog cancelled.
        ui.answerInput(QStringLiteral("Lok 7")).answerPrintDialog(false);
        mnu_FzCVdrucken(ctx, printer);
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));

    ctx.decoder.decoder_typ = 80;
    Printer printer(pdf);
    ui.answerInput(QStringLiteral("Modul")).answerPrintDialog(true);
    mnu_FzCVdrucken(ctx, printer);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(ui.messages.isEmpty());
    // The heading is asked for a vehicle list with text 274, for the receiver module's with 275.
    EXPECT_EQ(ui.prompts,
              (QStringList{QStringLiteral("T274"), QStringLiteral("T274"), QStringLiteral("T275")}));

    // A printer that fails.
    Printer broken(folder.filePath(QStringLiteral("missing/liste.pdf")));
    // Printing to this path fails, so message text 229 is expected and answered with Ok.
    ui.answerInput(QStringLiteral("Lok 7"))
        .answerPrintDialog(true)
        .answerMessage(Answer::Ok, QStringLiteral("T229"));
    mnu_FzCVdrucken(ctx, broken);
    EXPECT_TRUE(ui.allUsed());
}

TEST_F(Printing, PrintoutCutShortByAFullDiskIsToldAndKeepsTheEarlierFile)
{
    const QString pdf = folder.filePath(QStringLiteral("liste.pdf"));
    Printer printer(pdf);
    ui.answerInput(QStringLiteral("Lok 7")).answerPrintDialog(true);
    mnu_FzCVdrucken(ctx, printer);
    const QByteArray earlier = fileBytes(pdf);
    ASSERT_TRUE(earlier.startsWith("%PDF"));

    ui.answerInput(QStringLiteral("Lok 8"))
        .answerPrintDialog(true)
        .answerMessage(Answer::Ok, QStringLiteral("T229"));
    {
        // A 4096-byte limit, lifted at the end of the block, cuts the second printout short; the
        // file must keep the first printout's bytes.
        const FileSizeLimit nearlyFull(4096);
        mnu_FzCVdrucken(ctx, printer);
    }
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(fileBytes(pdf), earlier);
}

} // namespace
