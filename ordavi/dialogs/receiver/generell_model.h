#pragma once

#include <QString>
#include <array>

// The general mode of the receiver module (CV98) as the window Generell shows and builds it:
// one exclusive evaluation choice (none, 0, 1, 2, 4, 8 or 16), an exclusive return choice (none,
// 32 after a time, 64 by a reed contact), the servo-off box (128) and the value box that the save
// writes. Each bit keeps its contribution: a loaded value keeps every bit it holds until a choice
// in its group replaces them.
class GenerellModel
{
  public:
    // The evaluation options: No_Function, then Wert0 indexes 1 to 5.
    static constexpr int kNone = -1;
    static constexpr int kNoFunction = 0;

    // The load step from the current values of CV98 and CV100.
    void load(const QString& cv98, const QString& cv100);

    // A click on Wert0 index k (1 to 5) and on Wert1 index k (1 or 2).
    void chooseEvaluation(int k);
    void chooseReturn(int k);
    // A click on NU_128: switches the servo-off contribution and the box with it.
    void toggleServoOff();
    // A click on No_Function: no evaluation, no return, no servo-off; the box reads "0".
    void chooseNoFunction();

    // The selected evaluation option (kNone, kNoFunction or 1 to 5), return option (0 none, 1, 2).
    int evaluation() const { return evaluation_; }
    int returnOption() const { return return_; }
    bool servoOff() const { return servoOff_; }
    bool batteryTest() const { return batteryTest_; }
    QString box() const { return box_; }
    int boxValue() const { return box_.toInt(); }

    // The light function (Wert0 index 5) is chosen: CV100 stays as it is.
    bool lightFunction() const { return evaluation_ == 5; }
    // The evaluation mode the save hands on: the bit value of the chosen option, 0 for none.
    int mode() const;

    // The bit value of evaluation option k (1 to 5).
    static int evaluationBit(int k);

  private:
    int contribution(int bit) const;
    void setContribution(int bit, int value);

    int evaluation_ = kNone;
    int return_ = 0;
    bool servoOff_ = false;
    bool batteryTest_ = false;
    std::array<int, 8> bitAnteil_{}; // the contributions of the bit values 1, 2, 4, ..., 128
    QString box_ = QStringLiteral("0");
};

// The information shown on saving for the turnout type in CV39: 141 for none set (0), 142 to 144
// for "2" to "4", 0 for any other value.
int turnoutTypeNotice(const QString& cv39);
