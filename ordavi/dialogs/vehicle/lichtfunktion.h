#pragma once

#include <QDialog>
#include <array>

class ColumnHeading;
class MainControls;
class QCheckBox;
class QPushButton;
struct Context;

// The window Lichtfunktion: the light functions of CV24 and the light couplings of CV60 and
// CV61 as check boxes, written together on saving.
class Lichtfunktion : public QDialog
{
    Q_OBJECT

  public:
    Lichtfunktion(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    // Licht 1 to 4, Blinker links, Blinker rechts, Warnblinker, Blaulicht, Frontblitzer.
    std::array<QCheckBox*, 9> CV24{};
    // Indices 1 to 3 stand for the CV values 1 to 3; element 0 is unused.
    std::array<QCheckBox*, 4> CV60{};
    std::array<QCheckBox*, 4> CV61{};
    ColumnHeading* Label1 = nullptr; // over the three columns
    QPushButton* Command1 = nullptr; // cancel
    QPushButton* Command2 = nullptr; // save

    void Command1_Click();
    void Command2_Click();

  private:
    void buildLayout();
    void load();

    Context& ctx_;
    MainControls& haupt_;
};
