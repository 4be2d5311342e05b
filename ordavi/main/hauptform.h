#pragma once

#include <QMainWindow>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
struct Context;

// The main window: the list of the decoder's CVs on the left, the editor of the selected CV on
// the right, the menu bar above.
class Hauptform : public QMainWindow
{
    Q_OBJECT

  public:
    explicit Hauptform(Context& ctx, QWidget* parent = nullptr);

    // Controls other windows and the transactions work on, by their program names.
    QListWidget* List1 = nullptr;
    QComboBox* CV_Nummer = nullptr;
    QLineEdit* CV_Wert = nullptr;
    QLineEdit* Fabrik_Wert = nullptr;
    QLineEdit* Bezeichnung = nullptr;
    QLineEdit* Grenzwert = nullptr;
    QTextEdit* Erklaerung = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Alle_speichern = nullptr;
    QPushButton* Einzelne_speichern = nullptr;
    QComboBox* COM = nullptr;

  private:
    QWidget* buildEditor();

    Context& ctx_;
};
