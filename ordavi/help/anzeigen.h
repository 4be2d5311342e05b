#pragma once

#include "app/twips_padding.h"
#include "help/receiver_summary.h"

#include <QDialog>

class MainControls;
class QListWidget;
class QPushButton;
struct Context;

// The window Anzeigen: the receiver module's settings in readable lines, from the CV table as
// it stands when the window opens, with a printout.
class Anzeigen : public QDialog
{
    Q_OBJECT

  public:
    // `width` measures the printed heading; by default in this window's font.
    Anzeigen(Context& ctx, MainControls& haupt, QWidget* parent = nullptr, TwipsWidth width = {});

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // closes
    QPushButton* Command2 = nullptr; // prints

    void Command1_Click();
    void Command2_Click();

  private:
    Context& ctx_;
    TwipsWidth width_;
    ReceiverSummary summary_;
};
