#pragma once

#include "dialogs/receiver/servo_setup_model.h"
#include "dialogs/receiver/set_up_window.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class MainControls;
struct Context;

// The windows Servo_Setup2, Servo_Setup3 and Servo_Setup4: a slider per turnout position whose
// value the servo follows live, and the save of the positions into CV31 onwards with CV42 := 1.
// It hands back "cancelled" after "Abbrechen"; the save and the close box do not.
class ServoSetup : public SetUpWindow
{
    Q_OBJECT

  public:
    // `positions` is 2, 3 or 4. Opening sends the loaded CV31 as the servo's starting position.
    ServoSetup(Context& ctx, MainControls& haupt, ReceiverLink link, int positions,
               QWidget* parent = nullptr);

    // Elements 1 to n are used; Label1 is indexed from 0 as the window names it.
    std::array<QLabel*, 4> Label1{};
    std::array<QLineEdit*, 5> CV{};        // CV[k] is the box CV30+k
    std::array<QSlider*, 5> Slider{};      // Slider1 to Slider4
    std::array<QRadioButton*, 5> Option{}; // Option1 to Option4
    QPushButton* Command1 = nullptr;       // "Abbrechen"
    QPushButton* Command2 = nullptr;       // "Speichern"
    LivePacer* Timer1 = nullptr;           // the 333 ms pacing of the live positions

    void Slider_Scroll(int k);
    void Text_Enter(int k);
    void Option_Click(int k);
    void Command1_Click();
    void Command2_Click();

    void reject() override;

  private:
    void setSliderQuietly(int k, int value);

    MainControls& haupt_;
    const ServoSetupFamily& family_;
    bool settingSlider_ = false;
};
