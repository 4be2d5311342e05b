#pragma once

#include "dialogs/automatics/explanation_choice.h"

#include <QDialog>
#include <array>
#include <functional>

class MainControls;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct Context;

// Firmware_Auswahl: which explanation file a preset load reads, the general one of the preset or
// the one that fits the decoder connected.
class FirmwareChoiceWindow : public QDialog
{
    Q_OBJECT

  public:
    FirmwareChoiceWindow(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    void reject() override;
    // What OK or Abbrechen decided.
    const ExplanationResult& outcome() const { return outcome_; }
    // Set to open Firmware_Hilfe by name.
    void setHelpOpener(std::function<void()> open) { openHelp_ = std::move(open); }

    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> Option1;
    QPushButton* OKButton;
    QPushButton* Command1; // "?"
    QPushButton* Command2; // "Abbrechen"

  private:
    void okClicked();
    void setButtonsEnabled(bool on);

    Context& ctx_;
    MainControls& haupt_;
    ExplanationResult outcome_;
    std::function<void()> openHelp_;
    bool identifying_ = false;
};

// Firmware_Hilfe: why the explanations should fit the firmware.
class FirmwareHelpWindow : public QDialog
{
    Q_OBJECT

  public:
    explicit FirmwareHelpWindow(Context& ctx, QWidget* parent = nullptr);

    QLabel* Text1;
    QLabel* Text2;
    QPushButton* cmdOK;

  protected:
    void showEvent(QShowEvent* event) override;
};
