#pragma once

#include <QDialog>
#include <QStringList>

class MainControls;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Context;

// Change_CV_Listen: lists the saved lists of CV_listen; "Dateien einlesen" reads the chosen ones,
// collects the model codes they record and says when these differ. The CV and value boxes and
// "Ändern" change nothing: the window writes no file.
class Change_CV_Listen : public QDialog
{
    Q_OBJECT

  public:
    Change_CV_Listen(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command3 = nullptr; // "Dateien einlesen"
    QPushButton* Command1 = nullptr; // "Ändern"
    QPushButton* Command2 = nullptr; // "Abbrechen"

    void Command3_Click();

  private:
    void load();
    // Empties the list and resets the main window's identity labels.
    void finishRead();

    Context& ctx_;
    MainControls& haupt_;
    QString folder_;
    QStringList names_; // the listed names, by list position
};
