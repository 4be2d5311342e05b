#pragma once

#include "dialogs/automatics/extended_settings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct Context;

// The extended settings of a preset load: VA_Busautomatik or VA_FWautomatik. The user chooses a
// preset and the values of the settings record on five pages; OK fills the record.
class ExtendedSettingsWindow : public QDialog
{
    Q_OBJECT

  public:
    ExtendedSettingsWindow(AutomaticKind kind, Context& ctx, AutomaticPresets& presets,
                           QWidget* parent = nullptr);

    QTabWidget* tbsOptions;
    std::array<QRadioButton*, 4> Option1;
    QCheckBox* Licht2;
    std::array<QRadioButton*, 3> Blinker;
    std::array<QCheckBox*, 5> lights; // Licht3, Licht4, Blaulicht, Frontblitzer, Licht1
    std::array<QLineEdit*, kExtendedBoxCount> boxes;
    std::array<QRadioButton*, 3> TSOP; // TSOP(1) is missing in the fire-brigade dialog
    QPushButton* cmdOK;
    QPushButton* Command1;

    // Selects the next page, the last wrapping to the first (Ctrl+Tab).
    void nextPage();

  private:
    void showSettings(const ExtendedSettings& settings);
    ExtendedSettings shownSettings() const;
    void okClicked();

    AutomaticKind kind_;
    Context& ctx_;
    AutomaticPresets& presets_;
    int preset_ = 0;
};
