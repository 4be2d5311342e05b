#pragma once

#include <QDialog>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct Context;

// The window Multifunktion: a layout for what each of five multifunction outputs does, one tab
// per output. It only shows its captions; none of its controls acts.
class Multifunktion : public QDialog
{
    Q_OBJECT

  public:
    explicit Multifunktion(const Context& ctx, QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;
    std::array<QPushButton*, 5> Zurueck{};   // Zurueck1 to Zurueck5
    std::array<QPushButton*, 5> Speichern{}; // Speichern1 to Speichern5
    std::array<QGroupBox*, 5> Frame1{};
    // Option1 to Option5 by their indices; an index the tab does not have stays empty.
    std::array<std::array<QRadioButton*, 4>, 5> Option{};
    QLineEdit* CV1112 = nullptr;
    QLineEdit* CV1314 = nullptr;
    std::array<QLabel*, 2> Label1{};
    QPushButton* Abbrechen = nullptr;
    QPushButton* Speichern_all = nullptr;

  private:
    void buildTab(int tab, const std::vector<std::pair<int, const char*>>& options);
    void load(const Context& ctx);
};
