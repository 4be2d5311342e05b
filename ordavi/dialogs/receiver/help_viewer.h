#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QPlainTextEdit;
class QPushButton;
struct Context;

// The receiver's help viewers MovrixXT_Hilfe, Servo_Hilfe and Generell_Hilfe: a help file of the
// program folder in an editable text area, printable, with a button for the system-information
// program. Edits are never saved.
class HelpViewer : public QDialog
{
    Q_OBJECT

  public:
    enum class Kind
    {
        MovrixXt,
        Servo,
        Generell,
    };

    HelpViewer(Context& ctx, Kind kind, QWidget* parent = nullptr);

    // The program name of the viewer of a kind.
    static QString windowName(Kind kind);

    // Reads the help file and places the cursor on the section of the user's language. When it
    // cannot be read the user is told the system's error and the viewer is not to be shown: false.
    bool load();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Drucken = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QFrame* Line1 = nullptr;

    // How the system-information tool is started; tests record it instead.
    std::function<bool()> startTool;

    void Drucken_Click();
    void cmdSysInfo_Click();
    void StartSysInfo();

  protected:
    // The viewer opens with the line of the cursor at the top.
    void showEvent(QShowEvent* event) override;

  private:
    Context& ctx_;
    Kind kind_;
};
