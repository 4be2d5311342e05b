#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <utility>

class MainControls;
struct Context;

// The CVs of one blue light, in units of 8 ms: the on-time also carries the mode (0 always off,
// 255 always on, anything between flashes).
struct BlueLightCvs
{
    int onCv;
    int offCv;
    int factoryOn;
    int factoryOff;
    int offMin; // the off-time slider's range; the on-time slider runs from 0 to 255
    int offMax;
};

// Lights 1 to 4 of the editor.
extern const std::array<BlueLightCvs, 4> kBlueLights;

enum class BlueMode
{
    None,
    Flashing,  // "Blinkt"
    AlwaysOff, // "Immer Aus"
    AlwaysOn,  // "Immer EIN"
};

// One light of the blue-light editor: its two boxes and sliders, its mode, the timing it
// remembers, the preview indicator and the preview timer. Like the controls they stand for, a
// box reacts whenever its text changes and a mode whenever it becomes selected, by the user or by
// the editor itself; a slider reacts only to the user (moveSlider).
class BlueLight
{
  public:
    explicit BlueLight(const BlueLightCvs& cvs) : cvs_(cvs) {}

    const BlueLightCvs& cvs() const { return cvs_; }

    // The light as the decoder holds it: the whole parts of the two values.
    void load(int on, int off);

    // A new text of the on-time box: the on-time rule picks the mode and sets the slider.
    void setOnText(const QString& text);
    // The off-time box has no reaction of its own.
    void setOffText(const QString& text) { offText_ = text; }
    void selectMode(BlueMode mode);
    // The user moved a slider: the box follows and the position is remembered.
    void moveSlider(bool onTime, int position);
    // The preview timer ran out: the indicator turns and the timer is set for the next phase.
    void tick();
    // Puts a pair into the boxes and sliders, leaving the remembered timing.
    void restore(int on, int off);
    void restoreFactory() { restore(cvs_.factoryOn, cvs_.factoryOff); }

    const QString& onText() const { return onText_; }
    const QString& offText() const { return offText_; }
    int onSlider() const { return onSlider_; }
    int offSlider() const { return offSlider_; }
    int rememberedOn() const { return rememberedOn_; }
    int rememberedOff() const { return rememberedOff_; }
    BlueMode mode() const { return mode_; }
    bool blue() const { return blue_; }
    // The preview timer ticks after `timerInterval()` ms when enabled; an interval of 0 gives no tick.
    bool timerEnabled() const { return timerEnabled_; }
    int timerInterval() const { return timerInterval_; }

  private:
    void onTimeRule();
    // Selects the mode and runs its action; flashing puts the remembered on-time into the box
    // unless `rememberedOnTime` is false.
    void enterMode(BlueMode mode, bool rememberedOnTime);
    void setOnSlider(int position);
    void setOffSlider(int position);

    BlueLightCvs cvs_;
    QString onText_;
    QString offText_;
    int onSlider_ = 0;
    int offSlider_ = 0;
    int rememberedOn_ = 0;
    int rememberedOff_ = 0;
    BlueMode mode_ = BlueMode::None;
    bool blue_ = false;
    bool timerEnabled_ = false;
    int timerInterval_ = 0;
};

// A box's value as a save writes it: a whole number from 0 to 255; nullopt for anything else.
std::optional<int> blueLightValue(const QString& text);

// Writes the CVs of the pairs (CV, box text) in order, 0.1 s apart, as one series, and reports it
// with message text `successMessage`. A box that is empty or outside 0 to 255 refuses the whole save
// before anything is written, with a message that names its CV and the values it takes; that CV is
// returned then, nullopt when the series ran.
std::optional<int> saveBlueLights(Context& ctx, MainControls& haupt,
                                  const QList<std::pair<int, QString>>& boxes, int successMessage);
