/*
 * Tests how help files are read and how a failed read is reported, the three help viewers,
 * printing and line wrapping, and the system-information button. The HelpFiles fixture writes each
 * help file into the test folder `dir` and points ORDAVI_PROGRAM_DIR at it, so a viewer finds the
 * files written there. In these tests a text shows as its number, such as "C122" or "M238". A test
 * queues the answer to each message or print dialog it expects through `ui` and ends by checking
 * that all of them were used.
 */
#include "dialogs/receiver/help_text.h"
#include "dialogs/receiver/help_viewer.h"
#include "dialogs/receiver/receiver_test_support.h"
#include "tests/support/list_ends.h"
#include "tests/support/scoped_env.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>

namespace {

class HelpFiles : public ReceiverTest
{
  protected:
    // Writes the bytes to `name` in the test folder and returns the full path. A file that cannot
    // be opened fails the test, but the case still runs.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The base class and its `dir` are built before this member, so the folder already exists when
    // the variable is set. It keeps that value for the fixture's life.
    ScopedEnv programFolder{"ORDAVI_PROGRAM_DIR", dir.path()};
};

TEST_F(HelpFiles, LinesEndAtCrLfCrOrLfAndEachGetsCrLf)
{
    // A lone CR, a lone LF and a last line without an ending each become CRLF, and an empty file
    // stays empty. Bytes above 127 are read one character each, as the last case expects.
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"", ""},
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"one\rtwo\r", "one\r\ntwo\r\n"},
        {"one\r\n\r\nthree", "one\r\n\r\nthree\r\n"},
        {"one\ntwo", "one\r\ntwo\r\n"},
        {"Gr\xfc\xdf"
         "e\r\n",
         QStringLiteral("Grüße\r\n")},
    };
    for (const auto& c : cases) {
        const HelpFile file = readHelpFile(write(QStringLiteral("case.hlp"), c.bytes));
        EXPECT_TRUE(file.ok);
        // Printing the raw bytes names the case that failed.
        EXPECT_EQ(file.text, c.text) << c.bytes.constData();
    }
}

TEST_F(HelpFiles, AFileThatCannotBeReadGivesTheSystemsCause)
{
    // The message is the viewer's caption, a blank line, then the system's cause: M825 for a
    // missing file and M827 for a folder given as the file.
    const HelpFile missing = readHelpFile(dir.filePath(QStringLiteral("none.hlp")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(helpFailureMessage(ctx, QStringLiteral("M238"), missing), QStringLiteral("M238\r\n\r\nM825"));
    const HelpFile folder = readHelpFile(dir.path());
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(helpFailureMessage(ctx, QStringLiteral("M238"), folder), QStringLiteral("M238\r\n\r\nM827"));
}

TEST_F(HelpFiles, EachViewerShowsItsFileAndTexts)
{
    // The Generell viewer shares its button texts with MovrixXt but has its own title, U147.
    const struct
    {
        HelpViewer::Kind kind;
        const char* file;
        QStringList texts; // title, Drucken, cmdOK, cmdSysInfo
    } cases[] = {
        {HelpViewer::Kind::MovrixXt, "Movrix-XT_Hilfe.hlp", {"C122", "C123", "C124", "C125"}},
        {HelpViewer::Kind::Servo, "Servo_Hilfe.hlp", {"C539", "C540", "C541", "C542"}},
        {HelpViewer::Kind::Generell, "Generell_Hilfe.hlp", {"U147", "C123", "C124", "C125"}},
    };
    for (const auto& c : cases) {
        // Each file begins with its own name, so the shown text proves which file the kind opened.
        write(QLatin1String(c.file), QByteArray(c.file) + "\r\nsecond line");
        HelpViewer viewer(ctx, c.kind);
        ASSERT_TRUE(viewer.load()) << c.file;
        // The text area shows each CRLF as "\n", and the last line's added ending gives the final
        // newline.
        EXPECT_EQ(viewer.Text1->toPlainText(), QLatin1String(c.file) + QStringLiteral("\nsecond line\n"));
        EXPECT_EQ((QStringList{viewer.windowTitle(), viewer.Drucken->text(), viewer.cmdOK->text(),
                               viewer.cmdSysInfo->text()}),
                  c.texts);
        EXPECT_TRUE(viewer.cmdOK->isDefault());
    }
}

// The help opens at the section of the user's language; a file without sections at its top.
TEST_F(HelpFiles, ViewerOpensAtTheSectionOfTheUsersLanguage)
{
    QByteArray help;
    for (const char* heading : {"[Deutsch]", "[Nederlands]", "[English]", "[Espa\xf1ol]",
                                "[Fran\xe7"
                                "ais]"}) {
        help += QByteArray(heading) + "\r\n";
        for (int k = 1; k <= 60; ++k)
            help += "text " + QByteArray::number(k) + "\r\n";
    }
    write(QStringLiteral("Movrix-XT_Hilfe.hlp"), help);
    write(QStringLiteral("Servo_Hilfe.hlp"), "Servo\r\n[Deutsch ]\r\nEnglish\r\n");
    const struct
    {
        HelpViewer::Kind kind;
        int language;
        int line; // the first line shown, where the cursor stands
        const char* text;
    } cases[] = {
        {HelpViewer::Kind::MovrixXt, 1, 0, "[Deutsch]"},
        {HelpViewer::Kind::MovrixXt, 2, 61, "[Nederlands]"},
        {HelpViewer::Kind::MovrixXt, 3, 122, "[English]"},
        {HelpViewer::Kind::MovrixXt, 4, 183, "[Español]"},
        {HelpViewer::Kind::MovrixXt, 5, 244, "[Français]"},
        {HelpViewer::Kind::Servo, 3, 0, "Servo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ctx.texts.sprach_index = c.language;
        HelpViewer viewer(ctx, c.kind);
        ASSERT_TRUE(viewer.load());
        // Scrolling the cursor's line to the top happens in showEvent, so the viewer has to be
        // shown. The scroll bar of a QPlainTextEdit counts lines.
        viewer.show();
        EXPECT_EQ(viewer.Text1->textCursor().block().text(), QString::fromUtf8(c.text));
        EXPECT_EQ(viewer.Text1->verticalScrollBar()->value(), c.line);
    }
}

TEST_F(HelpFiles, AMissingFileIsToldAndTheViewerNotShown)
{
    const struct
    {
        HelpViewer::Kind kind;
        const char* firstLine;
    } cases[] = {{HelpViewer::Kind::MovrixXt, "M238"},
                 {HelpViewer::Kind::Servo, "M905"},
                 {HelpViewer::Kind::Generell, "M906"}};
    for (const auto& c : cases) {
        // The answer is queued before load because load asks the question itself.
        ui.answerMessage(Answer::Ok, QLatin1String(c.firstLine) + QStringLiteral("\r\n\r\nM825"));
        HelpViewer viewer(ctx, c.kind);
        EXPECT_FALSE(viewer.load());
    }
    EXPECT_TRUE(ui.allUsed());
}

// "Drucken" prints through the print dialog, where a machine without a printer still offers a PDF
// file; a cancelled dialog prints nothing and says nothing.
TEST_F(HelpFiles, DruckenPrintsTheShownTextWhereThePrintDialogSays)
{
    // A 300-character line is wider than a page, so the print has to wrap it.
    write(QStringLiteral("Servo_Hilfe.hlp"), "Hilfe\r\n" + QByteArray(300, 'x') + "\r\n");
    HelpViewer viewer(ctx, HelpViewer::Kind::Servo);
    ASSERT_TRUE(viewer.load());
    // Text typed into the viewer is printed as well, though it is never saved.
    viewer.Text1->appendPlainText(QStringLiteral("typed by the user"));
    const QString pdf = dir.filePath(QStringLiteral("help.pdf"));
    ui.answerPrintDialog(true, pdf);
    viewer.Drucken->click();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // Only the file's opening PDF marker is checked.
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    EXPECT_TRUE(ui.messages.isEmpty());

    // After a cancelled dialog no message may follow.
    ui.answerPrintDialog(false);
    viewer.Drucken->click();
    EXPECT_TRUE(ui.messages.isEmpty());

    // A PDF path in a folder that does not exist makes printing fail, and M229 is expected.
    ui.answerPrintDialog(true, dir.filePath(QStringLiteral("no/such/folder.pdf")));
    ui.answerMessage(Answer::Ok, QStringLiteral("M229"));
    viewer.Drucken->click();
    EXPECT_TRUE(ui.allUsed());
}

TEST(HelpPrinting, LongLinesWrapAtABlankOrInsideALongWord)
{
    // Each character counts as one unit of width.
    const auto characters = [](const QString& piece) { return int(piece.size()); };
    EXPECT_EQ(wrapLine(QStringLiteral("short"), 10, characters), QStringList{"short"});
    // An empty line still gives one empty piece.
    EXPECT_EQ(wrapLine(QString(), 10, characters), QStringList{QString()});
    EXPECT_EQ(wrapLine(QStringLiteral("one two three four"), 10, characters),
              (QStringList{"one two", "three four"}));
    EXPECT_EQ(wrapLine(QStringLiteral("abcdefghijklmnop"), 10, characters),
              (QStringList{"abcdefghij", "klmnop"}));
    // "ab cdefghij" would be 11 wide, so the line breaks at the blank, and the long word is then
    // cut at 10.
    EXPECT_EQ(wrapLine(QStringLiteral("ab cdefghijklmnop"), 10, characters),
              (QStringList{"ab", "cdefghijkl", "mnop"}));
}

TEST(HelpPrinting, AVeryLongLineIsMeasuredInPiecesOfAboutOneLine)
{
    qsizetype measured = 0;
    const auto characters = [&measured](const QString& piece) {
        measured += piece.size();
        return int(piece.size());
    };
    // Both lines are 60000 characters: one of words, one a single word.
    const QString words = QStringLiteral("servo ").repeated(10000);
    const QString oneWord = QString(60000, QLatin1Char('x'));
    for (const QString& line : {words, oneWord}) {
        measured = 0;
        const QStringList pieces = wrapLine(line, 100, characters);
        ASSERT_FALSE(pieces.isEmpty());
        // 16 words and 15 blanks make 95; a 17th word would make 101, over the width of 100. The
        // single word is cut at exactly 100.
        EXPECT_EQ(firstOf(pieces).size(), line == words ? 95 : 100);
        // Each break at a blank drops that blank, so one is added back per break for the words;
        // the single word loses nothing.
        EXPECT_EQ(pieces.join(QString()).size() + (line == words ? pieces.size() - 1 : 0), line.size());
        // Measuring the whole rest for every piece would come to hundreds of times the length.
        EXPECT_LT(measured, 20 * line.size());
    }
}

TEST_F(HelpFiles, SystemInformationToolThatDoesNotStartIsTold)
{
    write(QStringLiteral("Movrix-XT_Hilfe.hlp"), "text");
    HelpViewer viewer(ctx, HelpViewer::Kind::MovrixXt);
    ASSERT_TRUE(viewer.load());
    bool starts = false;
    // The tool start is replaced, so no program runs. It fails first, giving M237, then succeeds
    // with no message.
    viewer.startTool = [&] { return starts; };
    ui.answerMessage(Answer::Ok, QStringLiteral("M237"));
    viewer.cmdSysInfo->click();
    starts = true;
    viewer.cmdSysInfo->click();
    EXPECT_TRUE(ui.allUsed());
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(HelpFiles, SystemInformationToolIsTheProgramOfTheSetting)
{
    write(QStringLiteral("Movrix-XT_Hilfe.hlp"), "text");
    // The program is looked up before PATH is changed.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("true"));
    ASSERT_FALSE(program.isEmpty());
    // With PATH pointing at an empty folder, only the SysInfo setting can name a program that
    // starts.
    const ScopedEnv noKnownTools("PATH", dir.filePath(QStringLiteral("nothing")));
    HelpViewer viewer(ctx, HelpViewer::Kind::MovrixXt);
    ASSERT_TRUE(viewer.load());
    // The setting is written after load, so it is read when the button is clicked.
    settings.setValue(QStringLiteral("SysInfo"), program);
    viewer.cmdSysInfo->click();
    EXPECT_TRUE(ui.messages.isEmpty());

    settings.setValue(QStringLiteral("SysInfo"), dir.filePath(QStringLiteral("missing")));
    ui.answerMessage(Answer::Ok, QStringLiteral("M237"));
    viewer.cmdSysInfo->click();
    EXPECT_TRUE(ui.allUsed());
}

} // namespace
