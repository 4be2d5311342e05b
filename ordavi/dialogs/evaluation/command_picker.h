#pragma once

#include "dialogs/evaluation/evaluation_grid.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
struct Context;

// The command pickers F_Gattung (class editor) and F_Fahrzeugnummer (number editor): the function
// command for one grid column, chosen from befehls_liste. "Übernehmen" takes the selected command;
// without a selection, and on "Abbrechen" or the close box, the command stays as it was.
class CommandPicker : public QDialog
{
    Q_OBJECT

  public:
    // `grid_spalte` is the editor's grid column, `befehl` the command now in it.
    CommandPicker(const Context& ctx, EvaluationKind kind, int grid_spalte, int befehl,
                  QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // the class or number
    QLabel* Label2 = nullptr; // the CV of its command
    QFrame* Line1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr; // "Abbrechen"
    QPushButton* Command2 = nullptr; // "Übernehmen"

    void Command1_Click();
    void Command2_Click();

    // The command after the picker has closed.
    int befehl() const { return befehl_; }

  private:
    int befehl_;
};

// Shows the picker of the editor `kind` modally; returns the chosen command or `befehl` unchanged.
int waehle_befehl(Context& ctx, EvaluationKind kind, int grid_spalte, int befehl, QWidget* parent);
