#pragma once

#include "dialogs/receiver/light_reaction_model.h"
#include "dialogs/receiver/set_up_window.h"

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
struct Context;

// The window Servo: how the receiver module reacts to the five light states of a passing vehicle
// (evaluated or not, transistor output, IR command sent back). Saving writes them with the fixed
// set-up of the light function: a three-way turnout, the general mode 16 and the class and number
// evaluation cleared. It hands back "cancelled" only after the cancel command.
class Servo : public SetUpWindow
{
    Q_OBJECT

  public:
    // The help viewers its menu opens, both modal: the light-function help and the module help.
    using Help = SetUpHelp;

    Servo(Context& ctx, ReceiverLink link, Help help, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QCheckBox* No_Function = nullptr;
    std::array<QCheckBox*, 6> Wert0{};  // light-state boxes, indexes 1 to 5
    std::array<QCheckBox*, 11> Check{}; // Check1 to Check5 transistor, Check6 to Check10 direction
    std::array<QComboBox*, 5> Combo1{}; // command lists, indexes 0 to 4
    QLineEdit* CV172 = nullptr;
    QLineEdit* CV173 = nullptr;
    QLineEdit* CV174 = nullptr;
    QLineEdit* CV175 = nullptr;
    QLineEdit* CV176 = nullptr;
    QCheckBox* CV172_128 = nullptr;
    QCheckBox* CV173_128 = nullptr;
    QCheckBox* CV174_128 = nullptr;
    QCheckBox* CV175_128 = nullptr;
    QCheckBox* CV176_128 = nullptr;
    QLineEdit* CV100 = nullptr;
    QLineEdit* CV99 = nullptr;
    QLineEdit* CV96 = nullptr;
    std::array<QLabel*, 8> Wert{};   // 0, 7, 6: value-box titles; 1 to 5: command-list titles
    std::array<QLabel*, 6> Label2{}; // 0, 2, 3, 4, 5: the second line of rows 1 to 5
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr; // save
    QPushButton* Command2 = nullptr; // cancel
    QMenu* mnu_menu = nullptr;
    QAction* mnu_cv100_save = nullptr;
    QAction* mnu_abbrechen = nullptr;
    QAction* mnu_hilfe_cv100 = nullptr;
    QAction* mnu_hilfe = nullptr;

    // The row-k controls by row number 1 to 5.
    QLineEdit* commandBox(int k) const { return commandBoxes_[std::size_t(k - 1)]; }
    QCheckBox* continuousBox(int k) const { return continuousBoxes_[std::size_t(k - 1)]; }

    void Wert0_Click(int k);
    void No_Function_Click();
    void Transistor_Click(int k);
    void Combo1_Click(int index);
    void Command_Change(int k);
    void Continuous_Click(int k);
    void Command1_Click();
    void Command2_Click();

  private:
    void buildControls();
    void setTexts();
    void fillCommandLists();
    void showModel();
    void showExclusivity(int k);

    Help help_;
    LightReactionModel model_;
    std::array<QLineEdit*, 5> commandBoxes_{};
    std::array<QCheckBox*, 5> continuousBoxes_{};
};
