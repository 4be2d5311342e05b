#pragma once

#include "dialogs/evaluation/battery_settings.h"
#include "dialogs/evaluation/evaluation_save_plan.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// The window Akku_Test, shown by the evaluation saves: whether the module evaluates the battery
// warning (CV100) and switches its transistor output on it (CV99). The IR command sent on a
// battery warning (CV176) is shown for reference only; the light-reaction window sets it.
// "CV's speichern" and the close box confirm the settings, "Abbrechen" cancels.
class AkkuTest : public QDialog
{
    Q_OBJECT

  public:
    // Reads the current values; an empty CV176 is stored as "0".
    explicit AkkuTest(Context& ctx, QWidget* parent = nullptr);

    QCheckBox* Wert0 = nullptr;  // "Akkuwarnung:", bit 4 of CV100
    QCheckBox* Check5 = nullptr; // "Transistor schalten", bit 4 of CV99
    QLabel* wert5 = nullptr;
    QComboBox* Combo1 = nullptr;     // the IR command, commands 0 to 68
    QLineEdit* CV176 = nullptr;      // its number
    QCheckBox* CV176_128 = nullptr;  // continuous sending
    QPushButton* Command1 = nullptr; // "CV's speichern"
    QPushButton* Command2 = nullptr; // "Abbrechen"

    void Wert0_Click();
    void Check5_Click();
    void Command1_Click();
    void Command2_Click();

    BatteryChoice choice() const;

  private:
    BatterySettings settings_;
    bool cancelled_ = false;
};
