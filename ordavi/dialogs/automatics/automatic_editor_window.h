#pragma once

#include "dialogs/automatics/automatic_editor.h"

#include <QDialog>
#include <array>

class MainControls;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// The editor of an automatic program: Busautomatik for the bus stop, FW_automatik for the fire
// brigade. It shows the program's CVs from the CV table and writes them one after another on OK.
class AutomaticEditorWindow : public QDialog
{
    Q_OBJECT

  public:
    AutomaticEditorWindow(AutomaticKind kind, Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    void reject() override;

    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;
    QLineEdit* CV100_box; // BA_CV100 / FWE_CV100
    std::array<QLineEdit*, kValueBoxCount> boxes;
    QCheckBox* Licht2;
    std::array<QCheckBox*, 6> lights; // in the order of LightBox
    std::array<QCheckBox*, 3> sounds; // CV23_0 to CV23_2, fire brigade only
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void showState();
    void paintDistanceButtons();
    void typed(ValueBox box);
    void okClicked();

    AutomaticEditorState state_;
    Context& ctx_;
    MainControls& haupt_;
    bool laden_aktiv_ = false;
    bool writing_ = false;
    bool designColours_ = true;
};
