#pragma once

#include "dialogs/vehicle/address_rules.h"

#include <QDialog>
#include <array>

class MainControls;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
struct Context;

// The window DCC_Adresse: the first and second DCC address of a vehicle decoder, short or long
// (both of one kind), and whether the decoder uses the second one. It writes the addresses and
// closes; it keeps nothing between showings.
class DCC_Adresse : public QDialog
{
    Q_OBJECT

  public:
    DCC_Adresse(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Erste_Adresse = nullptr;
    std::array<QRadioButton*, 2> Erste_AD{}; // 0 short, 1 long
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Zweite_Adresse = nullptr;
    std::array<QRadioButton*, 2> Zweite_AD{};
    QCheckBox* Check2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // save
    QPushButton* Command2 = nullptr; // cancel

    // An option of either group became selected: both groups show that kind, and both boxes
    // show the table's addresses of it.
    void kindChosen(int index);
    void Command1_Click();
    void Command2_Click();

  private:
    void buildLayout();
    void load();
    void showKind(AddressKind kind);
    AddressKind kind() const;

    Context& ctx_;
    MainControls& haupt_;
    QButtonGroup* first_ = nullptr;
    QButtonGroup* second_ = nullptr;
};
