#pragma once

#include "dialogs/receiver/generell_model.h"
#include "dialogs/receiver/set_up_window.h"

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
struct Context;

// The window Generell: the receiver module's general mode in CV98 (what it evaluates, how the
// turnout returns, servo off after turning), written on saving together with CV100 := 0 when the
// light function is not chosen. It hands back "cancelled" after the cancel command, otherwise the
// evaluation mode a save wrote (0 when the window closed without writing).
class Generell : public SetUpWindow
{
    Q_OBJECT

  public:
    // The help viewers its menu opens: the general-mode help (modal) and the module help
    // (without waiting).
    using Help = SetUpHelp;

    Generell(Context& ctx, ReceiverLink link, Help help, QWidget* parent = nullptr);

    QLabel* Wert = nullptr;
    QLineEdit* CV98 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* No_Function = nullptr;
    std::array<QRadioButton*, 6> Wert0{}; // indexes 1 to 5
    std::array<QRadioButton*, 3> Wert1{}; // indexes 1 and 2
    QRadioButton* Wert2 = nullptr;        // index 1: the battery-test indicator
    QCheckBox* NU_128 = nullptr;
    QPushButton* Command1 = nullptr; // save
    QPushButton* Command2 = nullptr; // cancel
    QMenu* mnu_menu = nullptr;
    QAction* mnu_cv99 = nullptr;
    QAction* mnu_abbrechen = nullptr;
    QAction* mnu_hilfe_cv99 = nullptr;
    QAction* mnu_hilfe = nullptr;

    void Wert0_Click(int index);
    void Wert1_Click(int index);
    void NU_128_Click();
    void No_Function_Click();
    void Command1_Click();
    void Command2_Click();

  private:
    void buildControls();
    void setTexts();
    void showModel();

    Help help_;
    GenerellModel model_;
};
