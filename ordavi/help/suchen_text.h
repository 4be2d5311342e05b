#pragma once

#include <QDialog>

class MainControls;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Context;

// The window Suchen_Text: every line of the CV help text and of the loaded explanations that
// contains the search text, under the heading of its CV. A click on a line that ends in a CV
// number shows that CV in the main window and closes the search.
class Suchen_Text : public QDialog
{
    Q_OBJECT

  public:
    Suchen_Text(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;      // the search text
    QPushButton* Command2 = nullptr; // "Suchen"
    QListWidget* List1 = nullptr;    // the results
    QLabel* Label2 = nullptr;
    QPushButton* Command3 = nullptr; // "Liste drucken"
    QPushButton* Command1 = nullptr; // "Abbrechen"

    void Command2_Click();
    void List1_Click();
    void Command1_Click();
    void Command3_Click();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Context& ctx_;
    MainControls& haupt_;
    bool selecting_ = false; // the program moves the selection: no click
};
