#pragma once

#include "dialogs/driving/brake_editor.h"

#include <QDialog>
#include <array>

class MainControls;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// The braking and acceleration editor: CV48, CV52, CV53 and CV54 in four boxes, with presets, brake
// lists to load and save, and "CVs speichern", which writes the four CVs to the decoder. Accepted
// after the write, rejected by "Abbrechen" and by closing the window.
class Bremsen : public QDialog
{
    Q_OBJECT

  public:
    Bremsen(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    BrakeEditor& editor() { return editor_; }

    // --- Handlers
    void OKButton_Click();
    void CancelButton_Click();
    void Label2_Click(int index);
    void Text_Change(int row);

    // --- Controls, by their program names. The label arrays are indexed as the program numbers
    // them: 0 CV48, 1 CV53, 2 CV54, 3 CV52.
    QLineEdit* Text1 = nullptr; // CV48
    QLineEdit* Text2 = nullptr; // CV53
    QLineEdit* Text3 = nullptr; // CV54
    QLineEdit* Text4 = nullptr; // CV52
    std::array<QLabel*, 4> Label1{};
    std::array<QLabel*, 4> Label2{};
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void buildMenu();
    // The box of an editor row.
    QLineEdit* box(int row) const;
    // Shows what the editor holds: the four texts and the caption.
    void showEditor();

    Context& ctx_;
    MainControls& haupt_;
    BrakeEditor editor_;
};
