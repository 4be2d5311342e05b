#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
struct Context;

// The about window frmAbout: the program's title, version and description, with a button that
// starts the desktop's system-information tool.
class frmAbout : public QDialog
{
    Q_OBJECT

  public:
    // `startTool` starts the system-information tool and tells whether it did.
    frmAbout(Context& ctx, QWidget* parent = nullptr, std::function<bool()> startTool = {});

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Starts the system-information tool; message 237 when there is none or it does not start.
    void StartSysInfo();

  private:
    Context& ctx_;
    std::function<bool()> startTool_;
};
