#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Context;

// The window WartungWrite: adds an entry to the decoder's maintenance log, or (after the
// maintenance password) rewrites the log's header, then reads the decoder again.
class WartungWrite : public QDialog
{
    Q_OBJECT

  public:
    // `heute` gives today's date (tests fix it).
    WartungWrite(Context& ctx, std::function<void()> lese_alle_cv,
                 std::function<QDate()> heute = &QDate::currentDate, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr; // the chosen entry
    QLabel* Label2 = nullptr; // shown while the decoder is written and read
    QLabel* Label3 = nullptr; // the length hint while a header entry is typed
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // "Speichern"
    QPushButton* Command2 = nullptr; // "Abbrechen"
    QPushButton* Command3 = nullptr; // "Einträge löschen": no command is bound to it

    // The pause between the write and the read; settable for tests.
    double pauseSeconds = 2.0;

    void List1_DblClick(int row);
    void Command1_Click();
    void Command2_Click();
    // "Abbrechen", the close box and Esc; ignored while the decoder is written and read.
    void reject() override;

  private:
    void Form_Load();
    void showDate();

    Context& ctx_;
    std::function<void()> lese_alle_cv_;
    std::function<QDate()> heute_;
};
