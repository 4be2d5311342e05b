#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class MainControls;
struct Context;

// The windows Korrektur40 and Korrektur41: the user picks the turnout start position (CV40) or
// reset position (CV41) that fits the turnout type in CV39. The choice is left in korrektur_cv40
// or korrektur_cv41 with korrektur_ok; cancelling sets dialog_abgebrochen. Nothing is written.
class KorrekturDialog : public QDialog
{
    Q_OBJECT

  public:
    // `cv` is 40 or 41.
    KorrekturDialog(Context& ctx, MainControls& haupt, int cv, QWidget* parent = nullptr);

    // The nine positions: values 0, 1 (two-way), 2, 4, 8 (three-way), 16 to 128 (four-way).
    std::array<QRadioButton*, 9> Option1{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr; // "Ändern"
    QPushButton* Command2 = nullptr; // "Abbrechen"

    void Command1_Click();
    void Command2_Click();

  private:
    void load();
    int caption(int forCv40) const; // the caption number of this window's twin text

    Context& ctx_;
    MainControls& haupt_;
    int cv_;
    QButtonGroup* group_ = nullptr;
};

// Show the window modally and return when it has closed.
void zeige_korrektur40(Context& ctx, MainControls& haupt);
void zeige_korrektur41(Context& ctx, MainControls& haupt);
