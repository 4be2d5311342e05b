#pragma once

#include "dialogs/receiver/set_up_window.h"

#include <array>

class QPlainTextEdit;
class QPushButton;
class QRadioButton;
struct Context;

// The window Toggle: the receiver's special mode in which every passing vehicle switches a
// two-way turnout, at every pass or at random. Saving writes seven CVs and reads the module
// before the window closes. It never hands back "cancelled".
class Toggle : public SetUpWindow
{
    Q_OBJECT

  public:
    Toggle(Context& ctx, ReceiverLink link, QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> Option1{}; // indexes 1 and 2
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // save
    QPushButton* Command2 = nullptr; // cancel

    void Command1_Click();
    void Command2_Click();
};
