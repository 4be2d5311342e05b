#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Context;

// The about box Ueber_uns: the program's name and version, what it is for and which decoders it
// supports, the update address (a click opens it in the web browser), and buttons for the
// system-information tool and the two update commands.
class Ueber_uns : public QDialog
{
    Q_OBJECT

  public:
    // `unzip` runs the unzip command of the main window.
    Ueber_uns(Context& ctx, std::function<void()> unzip, QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr; // the update address
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* Command1 = nullptr; // unzip an update archive
    QPushButton* Command2 = nullptr; // download the update

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Command1_Click();
    void Command2_Click();
    // Opens the update address with the system's web browser when it is an http or https address.
    // Returns whether it asked the system to open it.
    bool Label1_Click();

    // How an address is opened and the system-information tool started; tests record them instead.
    std::function<bool(const QUrl&)> openAddress;
    std::function<bool()> startTool;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();

    Context& ctx_;
    std::function<void()> unzip_;
};
