#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// The window Unzip_Dialog: the archive to unpack is chosen as the window loads, starting in
// ~/Ordavi where the download stores the update (the program folder while there is none); the
// window shows it and the target folder ~/Ordavi (created) and asks for OK.
class Unzip_Dialog : public QDialog
{
    Q_OBJECT

  public:
    explicit Unzip_Dialog(Context& ctx, QWidget* parent = nullptr);

    QLineEdit* Zip_File = nullptr;
    QLineEdit* Zip_Ordner = nullptr;
    QLabel* Label1_0 = nullptr; // labels Zip_File
    QLabel* Label1_1 = nullptr; // labels Zip_Ordner
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The chosen archive and the target folder; empty unless the choice was completed.
    QString zip_quelle;
    QString zip_ziel;

    void OKButton_Click();
    void CancelButton_Click();
    // The close box and Esc cancel, like "Abbrechen".
    void reject() override;

  private:
    void Form_Load();

    Context& ctx_;
};

// The unzip command of the main window and the about box: the dialog, then the archive unpacked
// unless the dialog was cancelled.
void unzip_befehl(Context& ctx, QWidget* parent);
