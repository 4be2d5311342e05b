/*
 * Exercises each help window on its own. The context's texts carry their own numbers, so captions
 * read "Cnnn" and messages "Tnnn"; a private program folder holds help files and PDF output, and a
 * fake main window records what the windows do to it. The scripted UI answers message boxes, print
 * dialogs and inputs in the order they come. Each test checks the lists shown, the searched CV
 * left in the context and the calls made on the main window.
 */
#include "app/context.h"
#include "app/main_controls.h"
#include "help/anzeigen.h"
#include "help/cv_hilfe.h"
#include "help/frm_about.h"
#include "help/frm_splash.h"
#include "help/help_gattung01.h"
#include "help/suchen_index.h"
#include "help/suchen_text.h"
#include "platform/settings_store.h"
#include "tests/support/cut_texts.h"
#include "tests/support/list_widget_line.h"
#include "tests/support/own_program_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/shown_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

// The main window's controls that the help windows reach: the list, the CV chooser and the two
// labels that the summary hides.
class MainWindowControls : public NoMainControls
{
  public:
    QStringList list;
    int listIndex = -1;
    // With 139 entries, a CV above 139 has no entry to select, as CV 200 shows below.
    int chooserCount = 139;
    // Stays -1 until a window selects an entry; the same holds for listIndex.
    int chooserIndex = -1;
    std::map<MainControl, QString> captions;
    std::map<MainControl, bool> visible;

    void setCaption(MainControl c, const QString& text) override { captions[c] = text; }
    void setVisible(MainControl c, bool on) override { visible[c] = on; }
    int listCount() const override { return int(list.size()); }
    // value() gives an empty string past the end of the list.
    QString listItem(int index) const override { return list.value(index); }
    void setListIndex(int index) override { listIndex = index; }
    int cvNummerCount() const override { return chooserCount; }
    void selectCvNummer(int index) override { chooserIndex = index; }
};

// A program folder of the test's own, texts that name their numbers (message n "Tnnn", caption n
// "Cnnn") and explanation blocks for CV1 to CV40 ("nnn;1", "Zeile n").
class HelpWindowsTest : public ::testing::Test, protected OwnProgramFolder
{
  protected:
    HelpWindowsTest()
    {
        for (int n = 1; n <= 1000; ++n) {
            // Text n is its padded number followed by "Tnnn" or "Cnnn"; the windows show only the
            // second part, e.g. "T137".
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
            ctx.texts.texte_cap[n] = QStringLiteral("%1 C%1\t").arg(n, 3, 10, QLatin1Char('0'));
        }
        for (int cv = 1; cv <= 40; ++cv) {
            // Only rows 1 to 40 hold blocks, so the index lists 40 lines.
            ctx.editor.erklaerungen(cv, 0) = QStringLiteral("%1;1").arg(cv, 3, 10, QLatin1Char('0'));
            ctx.editor.erklaerungen(cv, 1) = QStringLiteral("Zeile %1").arg(cv);
        }
        // Type 80 lists rows up to the first empty header, without the 139 cap.
        ctx.decoder.decoder_typ = 80;
        // CV29's line sits at index 3, which a chosen "cv 29" heading selects.
        haupt.list = QStringList{"Decoder", "CV1  = 3", "CV2  = 3", "CV29 = 6", "CV30 = 0"};
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QStringList entries(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // True when `path` holds a PDF document.
    static bool isPdf(const QString& path)
    {
        QFile file(path);
        // A PDF file begins with the five bytes "%PDF-".
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    }

    QString pdf() const { return folder.filePath(QStringLiteral("out.pdf")); }

    MainWindowControls haupt;
};

// --- Search by CV number

TEST_F(HelpWindowsTest, IndexListIsFilledOncePerShowing)
{
    Suchen_Index window(ctx);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C569"));
    EXPECT_EQ(window.List1->count(), 40);
    EXPECT_EQ(lineOf(*window.List1, 6), QStringLiteral("007  Zeile 7"));
    // Activations after a message box or the print dialog add nothing.
    ui.answerMessage(Answer::Ok, QStringLiteral("T137"));
    // With no line chosen, the more-about button answers with message 137; neither that message
    // nor a fresh activation may add lines.
    window.Command2->click();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(window.List1->count(), 40);
}

TEST_F(HelpWindowsTest, IndexClickAndCancelSetTheSearchedCv)
{
    Suchen_Index window(ctx);
    // Choosing a row sets the sought CV at once: row 28 is CV29.
    window.List1->setCurrentRow(28);
    EXPECT_EQ(ctx.editor.gesuchte_cv, 29);
    window.List1->setCurrentRow(6);
    EXPECT_EQ(ctx.editor.gesuchte_cv, 7);
    // Abbrechen marks the search as cancelled with -1 and rejects the window.
    window.Command1->click();
    EXPECT_EQ(ctx.editor.gesuchte_cv, -1);
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// "More about the selected CV" shows the chosen line's CV, as the double click does.
TEST_F(HelpWindowsTest, IndexMoreAboutShowsTheChosenCv)
{
    Suchen_Index window(ctx);
    window.List1->setCurrentRow(28);
    // With a line chosen, the window accepts at once and shows no message.
    window.Command2->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(ctx.editor.gesuchte_cv, 29);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(HelpWindowsTest, IndexPrintsTheListBelowFourEmptyLinesAndEndsOnTheFirstLine)
{
    Suchen_Index window(ctx);
    window.List1->setCurrentRow(28);

    // A cancelled print dialog writes nothing and leaves the chosen CV alone.
    ui.answerPrintDialog(false);
    window.Command3->click();
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(ctx.editor.gesuchte_cv, 29);

    // A folder that does not exist makes the PDF unwritable: message 229 follows, and the
    // selection stays on row 28.
    ui.answerPrintDialog(true, folder.filePath(QStringLiteral("missing/out.pdf")));
    ui.answerMessage(Answer::Ok, QStringLiteral("T229"));
    window.Command3->click();
    EXPECT_EQ(ctx.editor.gesuchte_cv, 29);
    EXPECT_EQ(window.List1->currentRow(), 28);

    ui.answerPrintDialog(true, pdf());
    window.Command3->click();
    EXPECT_TRUE(isPdf(pdf()));
    EXPECT_EQ(ui.printedLines, QStringList(4, QString()) + entries(window.List1));
    EXPECT_EQ(ui.printedLines.value(10), QStringLiteral("007  Zeile 7"));
    EXPECT_EQ(window.List1->currentRow(), 0);
    // Ending on row 0 chooses that row, so the sought CV becomes 1.
    EXPECT_EQ(ctx.editor.gesuchte_cv, 1);
}

TEST_F(HelpWindowsTest, AnEmptyIndexPrintsAndChoosesNothing)
{
    // An empty header in row 1 leaves the index empty; printing still makes a PDF but chooses no
    // CV.
    ctx.editor.erklaerungen(1, 0).clear();
    ctx.editor.gesuchte_cv = 0;
    Suchen_Index window(ctx);
    EXPECT_EQ(window.List1->count(), 0);
    ui.answerPrintDialog(true, pdf());
    window.Command3->click();
    EXPECT_TRUE(isPdf(pdf()));
    EXPECT_EQ(ctx.editor.gesuchte_cv, 0);
}

// --- Search in the help text

class TextSearchTest : public HelpWindowsTest
{
  protected:
    TextSearchTest()
    {
        // Lines end in CR only; the reader takes them as well as CR LF.
        writeFile(QStringLiteral("CV_Hilfe.txt"), "Vorab: Zeile ohne CV\r"
                                                  "CV   2 Erste Adresse\r"
                                                  "de: Lampe vorne\r"
                                                  "cv 29 Konfiguration\r"
                                                  "de: Zeile bis 256\r"
                                                  "CV 200 Hoch\r"
                                                  "de: Zeile zweihundert\r");
    }

    void search(Suchen_Text& window, const QString& text)
    {
        window.Text1->setText(text);
        window.Command2->click();
    }
};

TEST_F(TextSearchTest, ListsHelpAndExplanationMatches)
{
    Suchen_Text window(ctx, haupt);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C575"));
    EXPECT_EQ(window.Label2->text(), QStringLiteral("T579"));
    ctx.editor.erklaerungen(12, 2) = QStringLiteral("Hinweis zur Lampe");
    search(window, QStringLiteral("LAMPE"));
    // Help matches come first, each under its short heading, then explanation matches behind a
    // blank separator; row 12's first line, "Zeile 12", lacks the word.
    EXPECT_EQ(entries(window.List1),
              (QStringList{"CV   2", "de: Lampe vorne", " ", "CV 012", "Hinweis zur Lampe"}));
    // The search keeps the field's text, and the field and the button stay usable.
    EXPECT_EQ(window.Text1->text(), QStringLiteral("LAMPE"));
    EXPECT_TRUE(window.Text1->isEnabled());
    EXPECT_TRUE(window.Command2->isEnabled());

    // An empty field searches nothing and keeps the list.
    search(window, QString());
    EXPECT_EQ(window.List1->count(), 5);
    // Enter in the field searches too.
    window.Text1->setText(QStringLiteral("Vorab"));
    QTest::keyClick(window.Text1, Qt::Key_Return);
    // A line before the first heading is listed alone.
    EXPECT_EQ(entries(window.List1), QStringList{"Vorab: Zeile ohne CV"});
}

TEST_F(TextSearchTest, AClickOnACvHeadingShowsItInTheMainWindowAndCloses)
{
    Suchen_Text window(ctx, haupt);
    search(window, QStringLiteral("Zeile"));
    for (const char* passive :
         {" ", "de: Zeile bis 256", "de: Zeile zweihundert", "Vorab: Zeile ohne CV", "CV 200"}) {
        // A separator, a line ending in 256 or in letters, a CV beyond the chooser's 139: nothing.
        window.List1->setCurrentItem(
            window.List1->findItems(QLatin1String(passive), Qt::MatchExactly).value(0));
        // None of these lines calls the chooser or accepts the window.
        EXPECT_EQ(haupt.chooserIndex, -1) << passive;
        EXPECT_NE(window.result(), QDialog::Accepted) << passive;
    }
    window.List1->setCurrentItem(
        window.List1->findItems(QStringLiteral("cv 29 "), Qt::MatchExactly).value(0));
    EXPECT_EQ(haupt.chooserIndex, 28);
    EXPECT_EQ(haupt.listIndex, 3);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(TextSearchTest, AMissingHelpFileIsReportedAndTheExplanationsAreStillSearched)
{
    QFile::remove(folder.filePath(QStringLiteral("CV_Hilfe.txt")));
    Suchen_Text window(ctx, haupt);
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 CV_Hilfe.txt T002"));
    search(window, QStringLiteral("Zeile 3"));
    // Only the first three entries are compared, since "Zeile 3" also matches rows 30 to 39.
    EXPECT_EQ(entries(window.List1).mid(0, 3), (QStringList{" ", "CV 003", "Zeile 3"}));
    EXPECT_TRUE(window.Text1->isEnabled());
    EXPECT_TRUE(window.Command2->isEnabled());
    EXPECT_EQ(window.Text1->text(), QStringLiteral("Zeile 3"));
}

// A result line longer than the list is wide shows whole, wrapped at the list's edge.
TEST_F(TextSearchTest, LongResultLinesShowWhole)
{
    // The line is 10 plus eight times 31 characters: 258 in all.
    const QByteArray longLine = "de: Lampe " + QByteArray("vorne, hinten und an der Seite ").repeated(8);
    writeFile(QStringLiteral("CV_Hilfe.txt"), "CV   3 Licht\r" + longLine + "\r");
    Suchen_Text window(ctx, haupt);
    window.show();
    ASSERT_TRUE(waitUntilExposed(&window));
    search(window, QStringLiteral("Lampe"));
    ASSERT_EQ(entries(window.List1), (QStringList{"CV   3", QString::fromLatin1(longLine)}));
    EXPECT_EQ(cutItems(*window.List1), QStringList{});
}

TEST_F(TextSearchTest, PrintingSelectsTheFirstEntryWithoutChoosingIt)
{
    Suchen_Text window(ctx, haupt);
    search(window, QStringLiteral("Konfiguration"));
    ui.answerPrintDialog(true, pdf());
    window.Command3->click();
    EXPECT_TRUE(isPdf(pdf()));
    ASSERT_GT(window.List1->count(), 0);
    EXPECT_EQ(ui.printedLines, QStringList(4, QString()) + entries(window.List1));
    // Printing ends on row 0 but calls nothing on the main window and does not accept.
    EXPECT_EQ(window.List1->currentRow(), 0);
    EXPECT_EQ(haupt.chooserIndex, -1);
    EXPECT_NE(window.result(), QDialog::Accepted);

    window.Command1->click();
    // Abbrechen still marks the search as cancelled.
    EXPECT_EQ(ctx.editor.gesuchte_cv, -1);
}

// --- Receiver summary

TEST_F(HelpWindowsTest, SummaryListsTheSettingsAndHidesTheMainWindowsIdentityLines)
{
    ctx.editor.cv_tabelle(98, 2) = QStringLiteral("2");
    ctx.editor.cv_tabelle(39, 2) = QStringLiteral("5");
    Anzeigen window(ctx, haupt);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" C007: C008"));
    EXPECT_EQ(window.Command1->text(), QStringLiteral("C102"));
    EXPECT_EQ(window.Command2->text(), QStringLiteral("C103"));
    EXPECT_EQ(entries(window.List1).mid(0, 4), (QStringList{" C007: C008", "", "----", "T487 1: T488 "}));
    // Opening the summary empties and hides the main window's two identity lines.
    EXPECT_EQ(haupt.captions[MainControl::Programm_Kennung], QString());
    EXPECT_EQ(haupt.captions[MainControl::CV_Zeile], QString());
    EXPECT_FALSE(haupt.visible[MainControl::Programm_Kennung]);
    EXPECT_FALSE(haupt.visible[MainControl::CV_Zeile]);
    EXPECT_TRUE(window.Command2->isEnabled());

    // With "1" in row 98 the summary has nothing to list: it shows one explaining line and
    // disables printing.
    ctx.editor.cv_tabelle(98, 2) = QStringLiteral("1");
    Anzeigen none(ctx, haupt);
    EXPECT_EQ(entries(none.List1), QStringList{"T914"}) << "why there is nothing to show";
    EXPECT_FALSE(none.Command2->isEnabled());
}

TEST_F(HelpWindowsTest, SummaryPrintsUnderTheTitleTheUserGives)
{
    ctx.editor.cv_tabelle(98, 2) = QStringLiteral("4");
    ctx.editor.cv_tabelle(100, 2) = QStringLiteral("1");
    ctx.editor.cv_tabelle(172, 2) = QStringLiteral("133");
    // A measure of 100 per character, handed to the summary.
    const auto hundredEach = [](const QString& text) { return int(text.size()) * 100; };
    Anzeigen window(ctx, haupt, nullptr, hundredEach);

    // No title: nothing is printed.
    ui.answerInput(QString());
    // An empty title stops the summary before anything is printed.
    window.Command2->click();
    ui.answerInput(QStringLiteral("Lorry 12")).answerPrintDialog(false);
    window.Command2->click();
    EXPECT_FALSE(QFile::exists(pdf()));
    // Each press asked for the title with prompt 482.
    EXPECT_EQ(ui.prompts, (QStringList{"T482", "T482"}));

    ui.answerInput(QStringLiteral("Lorry 12")).answerPrintDialog(true, pdf());
    window.Command2->click();
    EXPECT_TRUE(isPdf(pdf()));
    // After printing, the first list line is selected.
    EXPECT_EQ(window.List1->currentRow(), 0);
}

// --- Splash and about

TEST_F(HelpWindowsTest, SplashShowsNameAndVersionAndClosesOnACharacterOrTheFrame)
{
    QPointer<frmSplash> splash = showSplash(ctx, nullptr);
    EXPECT_EQ(splash->lblProductName->text(), QStringLiteral("Ordavi"));
    EXPECT_EQ(splash->lblPlatform->text(), QStringLiteral("C356"));
    EXPECT_EQ(splash->lblVersion->text(), QStringLiteral("C279 0.3.0"));
    EXPECT_FALSE(splash->imgLogo->pixmap().isNull());
    // A second call returns the splash that is already open.
    EXPECT_EQ(showSplash(ctx, nullptr), splash.data());

    // Arrows, function keys and Shift type no character, so the splash stays open.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_F5, Qt::Key_Shift}) {
        QTest::keyClick(splash, key);
        EXPECT_TRUE(splash->isVisible()) << key;
    }
    QTest::mouseClick(splash->lblProductName, Qt::LeftButton);
    QTest::mouseClick(splash->imgLogo, Qt::LeftButton);
    EXPECT_TRUE(splash->isVisible());
    QTest::keyClick(splash, Qt::Key_A);
    EXPECT_FALSE(splash->isVisible());

    QPointer<frmSplash> again = showSplash(ctx, nullptr);
    // The point (2, 2) lies inside the frame's margins, clear of every label.
    QTest::mouseClick(again->Frame1, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(again->isVisible());
    // Closed splashes are deleted only when deferred deletions run; both pointers then read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    EXPECT_TRUE(again.isNull());
}

TEST_F(HelpWindowsTest, AboutBoxNamesTheProgramAndStartsTheSystemInformation)
{
    bool started = false;
    // The callable reports whatever `started` holds at the moment of the click.
    frmAbout window(ctx, nullptr, [&started] { return started; });
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C277 Ordavi"));
    EXPECT_EQ(window.lblTitle->text(), QStringLiteral("C278 Ordavi"));
    EXPECT_EQ(window.lblVersion->text(), QStringLiteral("C279 0.3.0"));
    EXPECT_EQ(window.lblDescription->text(), QStringLiteral("C280"));
    EXPECT_EQ(window.cmdOK->text(), QStringLiteral("C281"));
    EXPECT_EQ(window.cmdSysInfo->text(), QStringLiteral("C282"));

    ui.answerMessage(Answer::Ok, QStringLiteral("T237"));
    window.cmdSysInfo->click();
    started = true;
    window.cmdSysInfo->click();
    // Only the first start, which failed, gave message 237.
    EXPECT_EQ(ui.messages, QStringList{"T237"});
    window.cmdOK->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// --- The help viewers no command opens

TEST_F(HelpWindowsTest, CvHelpShowsTheSectionOfOneCv)
{
    writeFile(QStringLiteral("CV_Hilfe.txt"), "CV   1 Adresse\r\nde: eins\r\nCV  29 Konfiguration\r\nde: "
                                              "Bits\r\nen: bits\r\nCV  30 Weiter\r\n");
    ctx.editor.gesuchte_cv = 29;
    CVHILFE window(ctx);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C101"));
    // The sought CV29's section ends before the "CV  30" heading, and its CR LF line ends are
    // dropped.
    EXPECT_EQ(entries(window.List1), (QStringList{"CV  29 Konfiguration", "de: Bits", "en: bits"}));
    // A number typed in the field shows that CV's section instead; 7 has no heading and empties
    // the list.
    window.Text1->setText(QStringLiteral("1"));
    window.Command1->click();
    EXPECT_EQ(entries(window.List1), (QStringList{"CV   1 Adresse", "de: eins"}));
    window.Text1->setText(QStringLiteral("7"));
    window.Command1->click();
    EXPECT_EQ(window.List1->count(), 0);

    QFile::remove(folder.filePath(QStringLiteral("CV_Hilfe.txt")));
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 CV_Hilfe.txt T002"));
    window.Text1->setText(QStringLiteral("1"));
    // With the help file gone, the press is answered with messages 1 and 2 around the file's name.
    window.Command1->click();
}

TEST_F(HelpWindowsTest, ClassHelpShowsItsFileBesideThePicture)
{
    ui.answerMessage(Answer::Ok, QStringLiteral("T001 Hilfe_Gattung01.txt T002"));
    // Without its file the class help shows messages 1 and 2 and leaves the text empty.
    Help_Gattung01 missing(ctx);
    EXPECT_TRUE(missing.Text1->toPlainText().isEmpty());

    writeFile(QStringLiteral("Hilfe_Gattung01.txt"), "Gattung 0\r\nGattung 1\r\n");
    Help_Gattung01 window(ctx);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C357"));
    // Each CR LF line end becomes "\n", after the last line too.
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("Gattung 0\nGattung 1\n"));
    EXPECT_FALSE(window.Picture1->pixmap().isNull());
}

} // namespace
