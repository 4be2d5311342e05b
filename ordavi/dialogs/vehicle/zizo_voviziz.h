#pragma once

#include <QDialog>
#include <array>
#include <functional>

class MainControls;
class QCheckBox;
class QPushButton;
class QRadioButton;
struct Context;

// The window ZizoVoviziz: lane control on or off and the lane the vehicle keeps. A save writes
// both, reads all CVs again and closes. Its captions are the same in every language.
class ZizoVoviziz : public QDialog
{
    Q_OBJECT

  public:
    // `readAll` reads all CVs of the decoder.
    ZizoVoviziz(Context& ctx, MainControls& haupt, std::function<void()> readAll, QWidget* parent = nullptr);

    QCheckBox* Check1 = nullptr;
    std::array<QRadioButton*, 4> Option1{}; // left, middle, right, extra lane
    QPushButton* Command1 = nullptr;        // save
    QPushButton* Command2 = nullptr;        // cancel

    void Command1_Click();
    void Command2_Click();

  private:
    Context& ctx_;
    MainControls& haupt_;
    std::function<void()> readAll_;
};
