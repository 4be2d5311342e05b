#pragma once

#include "dialogs/driving/speed_table_editor.h"

#include <QDialog>
#include <QList>

class MainControls;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class StepGraph;
class WrappingButton;
struct Context;
struct DrivingSession;

// The window of a speed-table editor: the step chooser and value box above the bar graph, the help
// text and the three buttons beside it, the generators in the menu "Vordefinierte Tabellen".
// Accepted after a take-over; rejected by "Abbrechen" and by closing the window.
class SpeedTableWindow : public QDialog
{
    Q_OBJECT

  public:
    SpeedTableWindow(Context& ctx, MainControls& haupt, DrivingSession& session, TableKind kind,
                     QWidget* parent = nullptr);

    SpeedTableEditor& editor() { return editor_; }

    // --- Handlers
    void Combo1_Click();
    void Text1_Change();
    void Text1_Enter();
    void Zuruecksetzen_Click();
    void Uebernehmen_Click();
    void Abbrechen_Click();
    void generate(Curve curve);

    // --- Controls, by their program names
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    WrappingButton* Zuruecksetzen = nullptr;
    WrappingButton* Uebernehmen = nullptr;
    WrappingButton* Abbrechen = nullptr;
    StepGraph* p = nullptr; // the bar graph with its 28 step squares
    QMenu* mnu_tabelle = nullptr;

  public slots:
    // Closing the window any other way is a cancel.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void buildMenu();
    void Form_Load();
    // Shows what the editor holds: the chosen step, the value box, the description, the squares.
    void showEditor();

    Context& ctx_;
    SpeedTableEditor editor_;
    QWidget* sidePanel_ = nullptr; // the help and the buttons
    bool closing_ = false;
};

// The step editor of the programmable speed table and viewer of the read-back tables.
class Fahrstufen : public SpeedTableWindow
{
    Q_OBJECT

  public:
    Fahrstufen(Context& ctx, MainControls& haupt, DrivingSession& session, QWidget* parent = nullptr)
        : SpeedTableWindow(ctx, haupt, session, TableKind::Steps, parent)
    {
    }
};

// The speed-value editor of firmware variant 4.
class FahrstufenF5 : public SpeedTableWindow
{
    Q_OBJECT

  public:
    FahrstufenF5(Context& ctx, MainControls& haupt, DrivingSession& session, QWidget* parent = nullptr)
        : SpeedTableWindow(ctx, haupt, session, TableKind::Speeds, parent)
    {
    }
};
