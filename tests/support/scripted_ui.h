#pragma once

#include "platform/ui.h"

#include <QElapsedTimer>
#include <QStringList>
#include <deque>
#include <functional>
#include <stdexcept>

// Ends a test's call into the program where the program would end at once.
struct ProgramEnded : std::runtime_error
{
    explicit ProgramEnded(int code) : std::runtime_error("program ended"), exitCode(code) {}
    int exitCode;
};

// Answers the program's dialogs from a script. A message box, input box or dialog that the test
// did not script fails the test (and is answered as if cancelled).
class ScriptedUi : public Ui
{
  public:
    ScriptedUi();
    ~ScriptedUi() override;

    // The next message box is answered with `answer`; when `containing` is given, its text must
    // contain it. `whileShown` runs while the box is shown, to look at what stands behind it.
    ScriptedUi& answerMessage(int answer, const QString& containing = {},
                              std::function<void()> whileShown = {});
    // The next message box is shown as the program shows it, and the user presses `key` on it: the
    // answer is the one the box gives for that key.
    ScriptedUi& pressOnMessage(int key, const QString& containing = {});
    ScriptedUi& answerInput(const QString& text);
    ScriptedUi& answerFile(const QString& path);
    // An accepted dialog with a path prints to that PDF file.
    ScriptedUi& answerPrintDialog(bool accept, const QString& pdfPath = {});
    ScriptedUi& onModal(std::function<int(QDialog&)> handler);

    // Every message box text, input box prompt and input box title shown so far, and the title and
    // folder of every file dialog.
    QStringList messages;
    QStringList prompts;
    QStringList inputTitles;
    QStringList fileTitles;
    QStringList fileFolders;
    // Every line printed on a printer whose dialog the script accepted.
    QStringList printedLines;
    QList<MessageBoxRequest> requests;
    // When each message box was shown, in milliseconds since the script was made: the pauses of a
    // series that tells each write lie between them.
    QList<qint64> messageTimes;
    bool waitCursor = false;

    int messageBox(const MessageBoxRequest& request) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& initial) override;
    QString openFileName(const QString& title, const QString& filter, const QString& folder) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& folder) override;
    bool printDialog(Printer& printer) override;
    int showModal(QDialog& dialog) override;
    void setWaitCursor(bool on) override { waitCursor = on; }

    // True when every scripted answer was used.
    bool allUsed() const;

    // The last message box text and request; empty ones when none was shown, so that a test that
    // expected one fails instead of stopping the test program.
    QString lastMessage() const { return messages.value(messages.size() - 1); }
    MessageBoxRequest lastRequest() const { return requests.value(requests.size() - 1); }

  private:
    struct ScriptedMessage
    {
        int answer;
        QString containing;
        int key = 0; // a key pressed on the real box instead of a scripted answer
        std::function<void()> whileShown = {};
    };
    std::deque<ScriptedMessage> messageAnswers_;
    std::deque<QString> inputAnswers_;
    std::deque<QString> fileAnswers_;
    struct PrintAnswer
    {
        bool accept;
        QString pdfPath;
    };
    std::deque<PrintAnswer> printAnswers_;
    std::deque<std::function<int(QDialog&)>> modalHandlers_;
    QElapsedTimer clock_;
};
