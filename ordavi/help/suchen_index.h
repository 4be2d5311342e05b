#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
struct Context;

// The window Suchen_Index: the CVs that the loaded explanations describe, one line each. The
// CV of the line the user picks is left in gesuchte_cv for the main window; cancelling leaves -1.
class Suchen_Index : public QDialog
{
    Q_OBJECT

  public:
    explicit Suchen_Index(Context& ctx, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // "Abbrechen"
    QPushButton* Command2 = nullptr; // hint about the chosen CV
    QPushButton* Command3 = nullptr; // "Liste drucken"

    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    Context& ctx_;
};
