#pragma once

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;
struct Context;

// The chooser between the programmable speed table (option 0) and the four tables that a battery
// decoder keeps in its RAM (options 1 to 4, offered while the read-back reply is at hand). Accepted
// by "OK" with the chosen option; closing it otherwise chooses nothing.
class Fahr_Tabellen : public QDialog
{
    Q_OBJECT

  public:
    explicit Fahr_Tabellen(Context& ctx, QWidget* parent = nullptr);

    // The table chosen: 0 the programmable one, 1 to 4 a read-back table.
    int chosenTable() const { return chosen_; }

    void Command1_Click();

    std::array<QRadioButton*, 5> Option1{};
    QPushButton* Command1 = nullptr;

  private:
    void Form_Load();

    Context& ctx_;
    int chosen_ = 0;
};
