#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Context;

// The window CVHILFE: the help of one CV from the CV help text, for the CV last searched or a
// number typed into its field.
class CVHILFE : public QDialog
{
    Q_OBJECT

  public:
    explicit CVHILFE(Context& ctx, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;      // the CV number
    QPushButton* Command1 = nullptr; // shows the help of Text1's CV
    QPushButton* Command2 = nullptr; // closes
    QPushButton* Command3 = nullptr; // prints

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    void showHelp(int cv);

    Context& ctx_;
};
