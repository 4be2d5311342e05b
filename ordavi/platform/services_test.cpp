/*
 * Tests the platform services. It covers parsing of line settings, mapping locales to language
 * indexes, the settings store's file, section and write-failure reporting, and the scripted Ui
 * with its answers and failures. It also drives the widget dialogs and message boxes through
 * timers and key clicks, including how a message box wraps a long list of CVs.
 */
#include "platform/line_settings.h"
#include "platform/locale_info.h"
#include "platform/program_exit.h"
#include "platform/settings_store.h"
#include "platform/widget_ui.h"
#include "tests/support/scripted_ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(LineSettings, ParsesTheSettingsTheProgramUses)
{
    const auto slow = LineSettings::parse(QStringLiteral("4800,n,8,1"));
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->baud, 4800);
    // 14400 lies outside the standard speeds yet parses. The spaces after the commas are dropped,
    // as toString shows by giving the text back without them.
    const auto trailer = LineSettings::parse(QStringLiteral("14400, o, 8, 2"));
    ASSERT_TRUE(trailer);
    EXPECT_EQ(trailer->parity, 'o');
    EXPECT_EQ(trailer->stopBits, 2);
    EXPECT_EQ(trailer->toString(), QStringLiteral("14400,o,8,2"));
    // Each text fails in one place: empty, too few fields, a baud that is not a number, an unknown
    // parity, 9 data bits or 3 stop bits.
    for (const char* bad : {"", "4800", "x,n,8,1", "4800,q,8,1", "4800,n,9,1", "4800,n,8,3"})
        EXPECT_FALSE(LineSettings::parse(QString::fromLatin1(bad))) << bad;
}

TEST(LocaleInfo, MapsByLanguageNotCountry)
{
    // Only the language decides: Austrian and Swiss German both give 1, Belgian Dutch gives 2,
    // Belgian French 5, and Italian gives 3, the same as English.
    EXPECT_EQ(languageIndexFor(QLocale(QStringLiteral("de_AT"))), 1);
    EXPECT_EQ(languageIndexFor(QLocale(QStringLiteral("de_CH"))), 1);
    EXPECT_EQ(languageIndexFor(QLocale(QStringLiteral("nl_BE"))), 2);
    EXPECT_EQ(languageIndexFor(QLocale(QStringLiteral("fr_BE"))), 5);
    EXPECT_EQ(languageIndexFor(QLocale(QStringLiteral("es_MX"))), 4);
    EXPECT_EQ(languageIndexFor(QLocale(QStringLiteral("en_GB"))), 3);
    EXPECT_EQ(languageIndexFor(QLocale(QStringLiteral("it_IT"))), 3);
}

TEST(SettingsStore, KeepsValuesInSectionParameterOfItsOwnFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        // The store lives in its own scope, so it is destroyed before a second store reads the
        // same file.
        SettingsStore store(file);
        EXPECT_FALSE(store.contains(QStringLiteral("Com_Port")));
        EXPECT_EQ(store.value(QStringLiteral("Com_Port"), QStringLiteral("0")), QStringLiteral("0"));
        store.setValue(QStringLiteral("Com_Port"), QStringLiteral("3"));
    }
    SettingsStore again(file);
    EXPECT_EQ(again.value(QStringLiteral("Com_Port")), QStringLiteral("3"));
    // Another file holds none of these values: each store reads only its own ini file.
    EXPECT_FALSE(
        SettingsStore(dir.filePath(QStringLiteral("other.ini"))).contains(QStringLiteral("Com_Port")));
}

TEST(SettingsStore, WriteThatFailsIsToldOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    SettingsStore store(file);
    EXPECT_TRUE(store.setValue(QStringLiteral("Com_Port"), QStringLiteral("3")));
    // takeWriteFailure reports and clears the flag; after a successful write there is nothing to
    // report.
    EXPECT_FALSE(store.takeWriteFailure());
    EXPECT_EQ(store.location(), file);

    // The file's place is taken by a folder: nothing can be written there.
    ASSERT_TRUE(QFile::remove(file));
    // A folder in the file's place makes the sync fail, so the status is no longer NoError.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
    EXPECT_FALSE(store.setValue(QStringLiteral("Com_Port"), QStringLiteral("4")));
    EXPECT_FALSE(store.setValue(QStringLiteral("Expert"), QStringLiteral("0")));
    // Two failed writes give one reported failure; the second call finds the flag already cleared.
    EXPECT_TRUE(store.takeWriteFailure());
    EXPECT_FALSE(store.takeWriteFailure());
}

TEST(SettingsStore, AValueStoredAlreadyIsNotWrittenAgain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    SettingsStore store(file);
    ASSERT_TRUE(store.setValue(QStringLiteral("Com_Port"), QStringLiteral("3")));

    // Nothing can be written any more: an unchanged value needs no write, a changed one fails.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
    // The value equals what the store still holds in memory, so setValue returns true without
    // writing and records no failure.
    EXPECT_TRUE(store.setValue(QStringLiteral("Com_Port"), QStringLiteral("3")));
    EXPECT_FALSE(store.takeWriteFailure());
    EXPECT_FALSE(store.setValue(QStringLiteral("Com_Port"), QStringLiteral("4")));
    EXPECT_TRUE(store.takeWriteFailure());
}

TEST(ScriptedUi, AnswersInOrderAndRecordsTheTexts)
{
    ScriptedUi ui;
    // Two message answers and one input answer are queued and used in the order the calls come.
    ui.answerMessage(Answer::No, QStringLiteral("decoder"))
        .answerMessage(Answer::Ok)
        .answerInput(QStringLiteral("5807"));
    EXPECT_EQ(ui.message(QStringLiteral("Another decoder?"), Buttons::YesNo), Answer::No);
    EXPECT_EQ(ui.message(QStringLiteral("Done")), Answer::Ok);
    // The input box is asked through the Ui base, as the program calls it.
    Ui& asProgramSeesIt = ui;
    EXPECT_EQ(asProgramSeesIt.inputBox(QStringLiteral("Code")), QStringLiteral("5807"));
    EXPECT_EQ(ui.messages, QStringList({"Another decoder?", "Done"}));
    // allUsed holds only once every queued answer has been taken.
    EXPECT_TRUE(ui.allUsed());
}

TEST(ScriptedUi, UnexpectedMessageBoxFailsTheTest)
{
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ScriptedUi ui;
        // No answer was queued for this message, so it must add exactly one failure that names its
        // text.
        ui.message(QStringLiteral("Nobody expected this"));
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("Nobody expected this"),
              std::string::npos);
}

TEST(ScriptedUi, EndingTheProgramEndsTheTestCallInstead)
{
    ScriptedUi ui;
    // With a ScriptedUi in place, endProgramNow throws ProgramEnded and the test process keeps
    // running.
    EXPECT_THROW(endProgramNow(3), ProgramEnded);
}

// The lists are saved with their ending added to a bare name; the open dialog finds them again by
// that bare name.
TEST(WidgetUi, AnOpenDialogCompletesABareNameWithTheEndingOfItsFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile list(folder.filePath(QStringLiteral("lok.bcr")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.close();

    // Types the bare name and presses Open, then cancels a dialog that is still open. A box that
    // refuses the name comes while Open is pressed: another timer answers it.
    QString refusal;
    // Every 10 ms this looks for a visible message box, keeps its text and closes it with Ok; an
    // empty refusal at the end means no box appeared.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                refusal = box->text();
                box->done(QMessageBox::Ok);
            }
        }
    });
    boxes.start(10);
    bool typed = false;
    QTimer user;
    // The first tick that finds a visible file dialog types the bare name "lok" and accepts; a
    // later tick that still finds a dialog open rejects it, so the test cannot hang.
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (!dialog || !dialog->isVisible())
                continue;
            if (typed) {
                dialog->reject();
                return;
            }
            typed = true;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                ADD_FAILURE() << "the dialog has no box for the name";
                dialog->reject();
                return;
            }
            name->setText(QStringLiteral("lok"));
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
    });
    user.start(10);

    WidgetUi ui(QStringLiteral("Ordavi"));
    // Both timers fire while the dialog runs, and the result must be the full path of lok.bcr
    // although only "lok" was typed.
    EXPECT_EQ(ui.openFileName({}, QStringLiteral("*.bcr"), folder.path()),
              folder.filePath(QStringLiteral("lok.bcr")));
    EXPECT_TRUE(refusal.isEmpty()) << qPrintable(refusal);
}

// Escape on a real message box gives the answer the question names, else Cancel, else No, else the
// only button.
TEST(WidgetUi, EscapeOnAMessageBoxGivesItsSafeAnswer)
{
    // Each case pairs a button set and an escapeAnswer with the button Escape must press. An
    // answer of 0 names none, so Escape falls to Cancel, then No, then the only button, Ok.
    const struct
    {
        Buttons buttons;
        int escapeAnswer;
        QMessageBox::StandardButton pressed;
    } cases[] = {
        {Buttons::YesNo, Answer::Yes, QMessageBox::Yes}, {Buttons::YesNo, 0, QMessageBox::No},
        {Buttons::YesNoCancel, 0, QMessageBox::Cancel},  {Buttons::YesNoCancel, Answer::No, QMessageBox::No},
        {Buttons::OkCancel, 0, QMessageBox::Cancel},     {Buttons::Ok, 0, QMessageBox::Ok},
    };
    const WidgetUi ui(QStringLiteral("Ordavi"));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "buttons " << int(c.buttons) << ", escape answer " << c.escapeAnswer);
        QMessageBox box;
        MessageBoxRequest request;
        request.text = QStringLiteral("Cancel opening the file?");
        request.buttons = c.buttons;
        request.escapeAnswer = c.escapeAnswer;
        // prepareMessageBox only sets the box up, so the test can show it and send the key itself.
        ui.prepareMessageBox(box, request);
        box.show();
        QTest::keyClick(&box, Qt::Key_Escape);
        // clickedButton is the button that the Escape key activated.
        EXPECT_EQ(box.clickedButton(), box.button(c.pressed)) << "Escape pressed another button";
    }
}

namespace {

// The lines in which a shown message box's text stands, wrapped at its label's width as the label
// wraps it.
QStringList shownLines(const QMessageBox& box)
{
    // "qt_msgbox_label" is the object name of the label that holds the box's text.
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) {
        ADD_FAILURE() << "the message box has no text label";
        return {};
    }
    QTextDocument document;
    document.setDefaultFont(label->font());
    // The label's font and content width, with no margin, make the document wrap where the label
    // wraps.
    document.setDocumentMargin(0);
    document.setPlainText(label->text());
    document.setTextWidth(label->contentsRect().width());
    // Calling size() lays the text out, so each block's QTextLayout has its lines.
    document.size(); // lays the text out
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // textStart counts from the start of the block, so mid on the block's text gives
            // exactly that line.
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

} // namespace

// A message that lists many CVs (the 28 speed steps a taken-over table still waits with) wraps
// between the entries: no line of the box ends with a "CV" whose number stands on the next line.
// The list starts at several places in its line, so that the wraps fall at every place of an entry.
TEST(WidgetUi, AMessageBoxWrapsAListOfCvsBetweenItsEntries)
{
    QStringList steps;
    // There are 28 entries, from CV 97 down to CV 70.
    for (int cv = 97; cv >= 70; --cv)
        steps << QStringLiteral("CV %1").arg(cv);
    const WidgetUi ui(QStringLiteral("Ordavi"));
    // Leads of 0 to 7 'm' characters shift the list's start by one place each; an entry with its
    // separator, "CV 97, ", is 7 characters, so line ends fall at every place inside an entry.
    for (int lead = 0; lead < 8; ++lead) {
        SCOPED_TRACE(testing::Message() << lead << " characters before the list");
        QMessageBox box;
        MessageBoxRequest request;
        // Each "\r\n" breaks the text into three paragraphs, with the list in the middle one.
        request.text =
            QStringLiteral("These speed steps taken over have not been written to the decoder yet:\r\n") +
            QString(lead, QLatin1Char('m')) + QLatin1Char(' ') + steps.join(QStringLiteral(", ")) +
            QStringLiteral("\r\nThe program stays open so that they are not lost.");
        ui.prepareMessageBox(box, request);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QStringList lines = shownLines(box);
        // Three paragraphs give three lines, so more than three means at least one wrap happened.
        ASSERT_GT(lines.size(), 3) << "the list of 28 CVs fits on one line: nothing to wrap";
        for (const QString& line : lines)
            EXPECT_FALSE(line.trimmed().endsWith(QStringLiteral("CV")))
                << "a line ends with \"CV\": " << qPrintable(line);
        // No other part of the text holds "CV", so 28 in the joined lines means the wrapping
        // dropped no entry.
        EXPECT_EQ(lines.join(QString()).count(QStringLiteral("CV")), 28) << "CVs were lost from the list";
    }
}
