#pragma once

#include "dialogs/vehicle/blue_light.h"

#include <QDialog>
#include <array>

class ColumnHeading;
class MainControls;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
struct Context;

// The window Blaulicht: the flash timing of the four blue lights, each an on-time and an off-time
// in units of 8 ms, with a preview that flashes as the light would. It writes one light's pair or
// all eight CVs and stays open; it never changes the CV table.
class Blaulicht : public QDialog
{
    Q_OBJECT

  public:
    Blaulicht(Context& ctx, MainControls& haupt, QWidget* parent = nullptr);

    // The controls of the lights 1 to 4 (index 0 to 3). The boxes and sliders are named after
    // their CVs: light 1 has CV34 and Slider34 (on-time), CV35 and Slider35 (off-time).
    std::array<QGroupBox*, 4> F_Blaulicht{};
    std::array<QLineEdit*, 4> onBox{};
    std::array<QLineEdit*, 4> offBox{};
    std::array<QSlider*, 4> onSlider{};
    std::array<QSlider*, 4> offSlider{};
    // "Blinkt", "Immer Aus", "Immer EIN": Option1 to Option3 for light 1, up to Option12.
    std::array<std::array<QRadioButton*, 3>, 4> Option{};
    std::array<ColumnHeading*, 4> Label1{}; // names the option columns
    std::array<QLabel*, 8> Label2{};        // "CV34:", "CV35:", ...
    std::array<QFrame*, 4> indicator{};     // Blaulicht1 to Blaulicht4
    std::array<QTimer*, 4> Timer{};         // Timer1 to Timer4, the previews
    std::array<QPushButton*, 4> Fabrik{};
    std::array<QPushButton*, 4> CV{}; // "Zurück auf CV-Wert": CV1 to CV4
    std::array<QPushButton*, 4> Save{};
    QPushButton* Abbrechen = nullptr;
    QPushButton* Speichern = nullptr;

    const BlueLight& light(int k) const { return lights_[std::size_t(k)]; }

    void onTextEdited(int k, const QString& text);
    void offTextEdited(int k, const QString& text);
    void optionChosen(int k, BlueMode mode);
    void sliderMoved(int k, bool onTime, int position);
    void timerTick(int k);
    void CV_Click(int k);
    void Fabrik_Click(int k);
    void Save_Click(int k);
    void Speichern_Click();

  private:
    void buildLight(int k);
    void load();
    // Puts light k's state into its controls and its timer.
    void showLight(int k, bool restartTimer = false);
    void save(const QList<std::pair<int, QString>>& boxes, int successMessage);

    Context& ctx_;
    MainControls& haupt_;
    std::array<BlueLight, 4> lights_;
};
