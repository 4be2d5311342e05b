#pragma once

#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;
struct Context;

// The window WartungRead: lists the maintenance area (header and log) of the MV07/MV08 image of
// the last read, and prints the list.
class WartungRead : public QDialog
{
    Q_OBJECT

  public:
    WartungRead(Context& ctx, std::function<void()> lese_alle_cv, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // "Schließen"
    QPushButton* Command2 = nullptr; // "Einlesen"
    QPushButton* Command3 = nullptr; // "Drucken"

    // Where the printout goes instead of the chosen printer: a PDF file. For tests only.
    QString printToPdf;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    Context& ctx_;
    std::function<void()> lese_alle_cv_;
};
