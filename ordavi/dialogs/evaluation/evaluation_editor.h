#pragma once

#include "app/window_registry.h"
#include "dialogs/evaluation/evaluation_grid.h"
#include "dialogs/evaluation/evaluation_save_plan.h"

#include <QDialog>
#include <array>
#include <functional>

class EvaluationGridModel;
class MainControls;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTableView;
struct Context;

// The windows G_Receiver (by vehicle class) and F_Receiver (by vehicle number): the eight places
// and the evaluation grid, loaded from the current values and written to the module by
// "Speichern". "Abbrechen" returns cancelled; the close box returns without writing, not
// cancelled.
class EvaluationEditor : public QDialog
{
    Q_OBJECT

  public:
    EvaluationEditor(Context& ctx, MainControls& haupt, EvaluationKind kind, QWidget* parent = nullptr);

    QAction* mnu_help = nullptr; // the class editor's help menu; nothing stands behind it
    std::array<QLabel*, 2> Label2{};
    std::array<QLabel*, 8> Label3{};
    // G_Platz(k) or F_Platz(k) is element k - 1: entry n is class or number n.
    std::array<QComboBox*, 8> Platz{};
    QTableView* Grid1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 2> Label1{};
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr; // "Speichern"
    QPushButton* Command2 = nullptr; // "Alle Funktionen löschen"
    QPushButton* Command3 = nullptr; // "Abbrechen"
    QPushButton* Command4 = nullptr; // "Alle Gattungen/Fahrzeugnummern löschen"

    // Place k (1 to 8) was chosen: its class or number gets the column highlight.
    void Platz_Click(int k);
    // Grid row 1 to 8, column 1 to 16 or 32.
    void Grid1_DblClick(int row, int column);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    WindowResult result() const { return {cancelled_, 0}; }
    const EvaluationGrid& grid() const { return grid_; }
    const EvaluationGridModel& gridModel() const { return *model_; }
    // The pause between the writes of a save; settable for tests only.
    void setPause(std::function<void(double)> pause) { pause_ = std::move(pause); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void buildControls();
    void loadTexts();
    void loadPlaces();
    void configureGrid();
    BatteryChoice showBatteryDialog();
    EvaluationPlaces places() const;

    Context& ctx_;
    MainControls& haupt_;
    EvaluationKind kind_;
    EvaluationGrid grid_;
    EvaluationGridModel* model_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QWidget* content_ = nullptr;
    std::function<void(double)> pause_;
    bool saving_ = false;
    bool cancelled_ = false;
};
