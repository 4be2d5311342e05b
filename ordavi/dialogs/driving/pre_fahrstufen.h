#pragma once

#include "dialogs/driving/preset_steps.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// The start and top speed of a known drive: two boxes filled from the drive's preset file and
// checked when a value is committed (Enter, leaving the box, OK). Accepted by "Fahrstufen
// speichern" once both values pass; rejected by "Abbrechen" and by closing the window.
class Pre_Fahrstufen : public QDialog
{
    Q_OBJECT

  public:
    Pre_Fahrstufen(Context& ctx, int code, QWidget* parent = nullptr);

    PresetStepsEditor& editor() { return editor_; }
    // The values to write, once accepted.
    std::pair<int, int> values() const { return values_; }

    void Command1_Click();
    void Command2_Click();
    void Fahrstufe1_Change();
    void Fahrstufe28_Change();

    std::array<QLabel*, 2> Label1{};
    QLineEdit* Fahrstufe1 = nullptr;
    QLineEdit* Fahrstufe28 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  private:
    void showEditor();
    // Commits `box` through the editor's `commit`; a refusal stops a command that waits on it.
    void commitBox(QLineEdit& box, bool (PresetStepsEditor::*commit)());

    Context& ctx_;
    PresetStepsEditor editor_;
    std::pair<int, int> values_{};
};
