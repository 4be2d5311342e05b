#pragma once

#include "dialogs/automatics/extended_settings.h"

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;
struct Context;

// The choice of one of four presets before a preset load: V_Busautomatik or V_FWautomatik.
// "Erweitert" closes the picker with ExtendedCode; its opener then shows the extended dialog.
class PresetPickerWindow : public QDialog
{
    Q_OBJECT

  public:
    static constexpr int ExtendedCode = 2;

    PresetPickerWindow(AutomaticKind kind, Context& ctx, AutomaticPresets& presets,
                       QWidget* parent = nullptr);

    std::array<QRadioButton*, 4> Option1;
    QPushButton* OKButton;
    QPushButton* Command1; // "Erweitert"
    QPushButton* Command2; // "Abbrechen"
};
