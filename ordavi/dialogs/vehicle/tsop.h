#pragma once

#include <QDialog>
#include <array>

class MainControls;
class QGroupBox;
class QPushButton;
class QRadioButton;
struct Context;

// The window TSOP: where the IR remote receiver takes its commands from, a DCC booster or the PC
// sender. It writes bits 2 to 4 of CV21 and closes; no read follows it.
class TSOP : public QDialog
{
    Q_OBJECT

  public:
    TSOP(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    // Index 0 the DCC booster, index 2 the PC sender; there is no index 1.
    std::array<QRadioButton*, 3> Option1{};
    QPushButton* Command1 = nullptr; // cancel
    QPushButton* Command2 = nullptr; // save

    // Bits 2 to 4 of CV21 as a save writes them.
    int cv21_wert = 0;

    void Option1_Click(int index);
    void Command1_Click();
    void Command2_Click();

  private:
    void load();

    Context& ctx_;
    MainControls& haupt_;
};
