#pragma once

#include <QDialog>

class MainControls;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
struct Context;

// The window Lorry: sends test frames (a speed step and nine light states) to a trailer decoder.
// While it is open the interface port carries the frames' line settings; however the window
// closes, the interface link's settings come back. Its captions are the same in every language.
class Lorry : public QDialog
{
    Q_OBJECT

  public:
    Lorry(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr; // speed steps 0 to 28
    QCheckBox* Blinker_links = nullptr;
    QCheckBox* Blinker_rechts = nullptr;
    QCheckBox* Fahrlicht = nullptr;
    QCheckBox* Bremslicht = nullptr;
    QCheckBox* Licht2 = nullptr;
    QCheckBox* Blaulicht = nullptr;
    QCheckBox* Frontblitzer = nullptr;
    QCheckBox* Licht3 = nullptr;
    QCheckBox* Licht4 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // "Schließen"
    QPushButton* Command2 = nullptr; // "Senden"

    void Command1_Click();
    void Command2_Click();
    // Every way of closing passes here: the link's settings come back.
    void done(int result) override;

  private:
    void buildLayout();

    Context& ctx_;
    MainControls& haupt_;
};
