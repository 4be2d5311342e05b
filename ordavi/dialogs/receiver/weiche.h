#pragma once

#include "dialogs/receiver/set_up_window.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Context;

// The window Weiche: the turnout type in CV39. Saving writes it, reads the module, checks that the
// start and return positions (CV40, CV41) suit the type, lets the user correct each one that does
// not, and reads the module again. It hands back "cancelled" after the cancel button, or when no
// module has been read yet.
class Weiche : public SetUpWindow
{
    Q_OBJECT

  public:
    // The correction windows for CV40 and CV41; they leave their choice in korrektur_ok and
    // korrektur_cv40 or korrektur_cv41.
    struct Corrections
    {
        std::function<void()> cv40;
        std::function<void()> cv41;
    };

    Weiche(Context& ctx, ReceiverLink link, Corrections corrections, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 5> Wert0{}; // indexes 2, 3 and 4: the CV39 value each stands for
    QLabel* Wert = nullptr;
    QLineEdit* CV39 = nullptr;
    QPushButton* Command1 = nullptr; // save
    QPushButton* Command2 = nullptr; // cancel

    void Wert0_Click(int index);
    void CV39_Edited();
    void Command1_Click();
    void Command2_Click();

  private:
    // The check of CV40 or CV41 against the type's positions after the read; false when its
    // correction met a failed line, after which nothing more is asked.
    bool checkPosition(int cv, int value, int message);
    // Writes one CV and, once the module has taken it, says so in the module's words; false when
    // the module did not take it.
    bool writeAcknowledged(int cv, int value);

    Corrections corrections_;
};
