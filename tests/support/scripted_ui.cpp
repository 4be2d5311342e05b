/*
 * Stands in for the program's Ui in tests. Each dialog call takes the next answer from its own
 * first-in first-out queue, which the test fills beforehand through the chainable answer methods,
 * so answers must be scripted in the order the program will ask for them. Each call also records
 * what was shown in the public lists. A call that finds its queue empty fails the test and gives a
 * cancel-like answer. The constructor turns a program end into a ProgramEnded exception; the
 * destructor removes that handler and then checks that the message, input, file and modal queues
 * were used up.
 */
#include "tests/support/scripted_ui.h"

#include "platform/printer.h"
#include "platform/program_exit.h"
#include "platform/widget_ui.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

ScriptedUi::ScriptedUi()
{
    // Where the program would end at once, the test's call ends instead.
    setProgramEndHandler([](int code) { throw ProgramEnded(code); });
    // messageTimes are read from this clock, so they count from when the script was made.
    clock_.start();
}

ScriptedUi::~ScriptedUi()
{
    // Cleared before the checks, so the handler this object installed does not outlive it.
    setProgramEndHandler(nullptr);
    EXPECT_TRUE(messageAnswers_.empty())
        << "scripted message answers left unused: " << messageAnswers_.size();
    EXPECT_TRUE(inputAnswers_.empty()) << "scripted input answers left unused";
    EXPECT_TRUE(fileAnswers_.empty()) << "scripted file answers left unused";
    EXPECT_TRUE(modalHandlers_.empty()) << "scripted dialogs left unused";
}

ScriptedUi& ScriptedUi::answerMessage(int answer, const QString& containing, std::function<void()> whileShown)
{
    // A key of 0 marks a scripted answer; messageBox shows the real box only for a nonzero key.
    messageAnswers_.push_back({answer, containing, 0, std::move(whileShown)});
    return *this;
}

ScriptedUi& ScriptedUi::pressOnMessage(int key, const QString& containing)
{
    // The answer stays 0 and is never read unless `key` is 0, in which case 0 is returned as the
    // answer.
    messageAnswers_.push_back({0, containing, key});
    return *this;
}

ScriptedUi& ScriptedUi::answerInput(const QString& text)
{
    inputAnswers_.push_back(text);
    return *this;
}

ScriptedUi& ScriptedUi::answerFile(const QString& path)
{
    fileAnswers_.push_back(path);
    return *this;
}

ScriptedUi& ScriptedUi::answerPrintDialog(bool accept, const QString& pdfPath)
{
    printAnswers_.push_back({accept, pdfPath});
    return *this;
}

ScriptedUi& ScriptedUi::onModal(std::function<int(QDialog&)> handler)
{
    modalHandlers_.push_back(std::move(handler));
    return *this;
}

namespace {

// Shows the box as the program does and presses `key` on it once it is the modal window.
int pressOnRealBox(const MessageBoxRequest& request, int key)
{
    // The real messageBox runs a modal loop; the timer ticks every 10 ms inside that loop until
    // the box has become the active modal widget.
    WidgetUi real(QStringLiteral("Ordavi"));
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&press, key] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the key is pressed, so a later tick cannot press it again on the next
        // modal window.
        press.stop();
        QTest::keyClick(box, Qt::Key(key));
        // done(0) ends the modal loop when the key did not, so messageBox returns 0 and the test
        // goes on.
        if (box->isVisible()) {
            ADD_FAILURE() << "the key left the message box open";
            box->done(0);
        }
    });
    press.start(10);
    return real.messageBox(request);
}

} // namespace

bool ScriptedUi::allUsed() const
{
    return messageAnswers_.empty() && inputAnswers_.empty() && fileAnswers_.empty() &&
           printAnswers_.empty() && modalHandlers_.empty();
}

int ScriptedUi::messageBox(const MessageBoxRequest& request)
{
    // Recorded before the queue is checked, so an unscripted box still shows up in messages,
    // requests and messageTimes.
    messages << request.text;
    requests << request;
    messageTimes << clock_.elapsed();
    if (messageAnswers_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return request.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    // Copied out before pop_front destroys the front entry.
    const ScriptedMessage next = messageAnswers_.front();
    messageAnswers_.pop_front();
    if (!next.containing.isEmpty()) {
        EXPECT_TRUE(request.text.contains(next.containing))
            << "message box \"" << request.text.toStdString() << "\" does not contain \""
            << next.containing.toStdString() << "\"";
    }
    // Runs before an answer is returned, while the program still waits at the box.
    if (next.whileShown)
        next.whileShown();
    return next.key ? pressOnRealBox(request, next.key) : next.answer;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString&)
{
    prompts << prompt;
    inputTitles << title;
    if (inputAnswers_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return {};
    }
    const QString next = inputAnswers_.front();
    inputAnswers_.pop_front();
    return next;
}

QString ScriptedUi::openFileName(const QString& title, const QString&, const QString& folder)
{
    fileTitles << title;
    fileFolders << folder;
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
        return {};
    }
    const QString next = fileAnswers_.front();
    fileAnswers_.pop_front();
    return next;
}

// Save dialogs share the open dialogs' queue and records, so the file answers serve both kinds in
// the order they are called.
QString ScriptedUi::saveFileName(const QString& title, const QString& filter, const QString& folder)
{
    return openFileName(title, filter, folder);
}

bool ScriptedUi::printDialog(Printer& printer)
{
    if (printAnswers_.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    const PrintAnswer next = printAnswers_.front();
    printAnswers_.pop_front();
    // An accepted answer with an empty path leaves the printer's output settings as they were; a
    // refused one changes nothing.
    if (next.accept && !next.pdfPath.isEmpty()) {
        printer.device().setOutputFormat(QPrinter::PdfFormat);
        printer.device().setOutputFileName(next.pdfPath);
    }
    if (next.accept)
        printer.keepLines(&printedLines);
    return next.accept;
}

int ScriptedUi::showModal(QDialog& dialog)
{
    if (modalHandlers_.empty()) {
        ADD_FAILURE() << "unexpected modal window: " << dialog.objectName().toStdString();
        return QDialog::Rejected;
    }
    // Taken and popped before it runs, so a handler that opens another modal window gets the next
    // handler and not itself.
    auto handler = std::move(modalHandlers_.front());
    modalHandlers_.pop_front();
    return handler(dialog);
}
