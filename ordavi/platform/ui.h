#pragma once

#include <QString>

class QDialog;
class Printer;

// The answers a message box gives, as the program compares them.
namespace Answer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Retry = 4;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace Answer

enum class Buttons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel
};
enum class Icon
{
    None,
    Information,
    Question,
    Warning,
    Critical
};

struct MessageBoxRequest
{
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultAnswer = 0; // 0: the first button
    QString title;
    // The answer that Escape gives; 0: Cancel, else No, else the only button. A question whose Yes
    // is the safe way out names Yes.
    int escapeAnswer = 0;
};

// The user-facing services of the window system. The program uses the real one; tests script
// a double that answers in their place.
class Ui
{
  public:
    virtual ~Ui() = default;

    // Returns one of the Answer codes.
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    int message(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                int defaultAnswer = 0)
    {
        return messageBox({text, buttons, icon, defaultAnswer, {}});
    }

    // The typed text; the empty text when the user cancels.
    virtual QString inputBox(const QString& prompt, const QString& title = {},
                             const QString& initial = {}) = 0;

    // A path, or the empty text when the user cancels. The filter reads "Lists (*.mvr)".
    virtual QString openFileName(const QString& title, const QString& filter, const QString& folder) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& folder) = 0;

    // Lets the user choose and set up the printer; false when cancelled.
    virtual bool printDialog(Printer& printer) = 0;

    // Shows a window modally and returns its result code when it closes.
    virtual int showModal(QDialog& dialog) = 0;

    virtual void setWaitCursor(bool on) = 0;
};
