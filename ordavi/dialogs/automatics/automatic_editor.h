#pragma once

#include <QString>
#include <array>
#include <optional>

class MainControls;
struct Context;

// The two automatic programs that share one editor.
enum class AutomaticKind
{
    Bus,
    FireBrigade,
};

// The six value boxes of the editors, in the order OK checks them.
enum class ValueBox
{
    RightBlink, // CV109
    BrakeStep,  // CV110
    HaltTime,   // CV103
    LeftBefore, // CV104
    StartStep,  // CV105
    LeftAfter,  // CV106
};
constexpr int kValueBoxCount = 6;

struct BoxBounds
{
    int cv;
    int low;
    int high;
    const char* defaultText; // shown while the program is cleared (CV111 = 0)
};
const BoxBounds& boxBounds(ValueBox box);

// A box text that failed its check: the message to show and the text that replaces it.
struct BoxFault
{
    int message;
    QString replacement;
};

// Checks a box text against the box's bounds. A text that is no number counts as empty.
std::optional<BoxFault> checkBox(ValueBox box, const QString& text);
// The value of a text that passed: rounded to a whole number, halves to the even neighbour.
int boxValue(const QString& text);

// The light check boxes of CV112.
enum class LightBox
{
    Left,    // blinker left, bits 1..0 = 1
    Right,   // blinker right, 2
    Hazard,  // hazard blinker, 3
    Driving, // bit 7
    Light3,  // bit 3
    Light4,  // bit 4
};

// The sound check boxes of CV23 (fire brigade only).
enum class SoundBox
{
    ToMinus,   // bit 0 clear
    CloseUp,   // bit 0 set
    WithLight, // bit 1 set
};

// The state of an editor's controls and what OK makes of them; the window mirrors it.
class AutomaticEditorState
{
  public:
    explicit AutomaticEditorState(AutomaticKind kind);

    // Fills the controls from column 2 of the CV table as the dialog opens.
    void load(const Context& ctx);

    AutomaticKind kind() const { return kind_; }
    // CV111 read as 0 on loading: the program is not set up and the defaults are shown.
    bool cleared() const { return cleared_; }
    int cv100() const { return cv100_; }
    // The rear distance control during the halt: on 15/11, off 14/10.
    void setDistanceControl(bool on);
    int distanceOnValue() const;

    QString text(ValueBox box) const { return texts_[std::size_t(box)]; }
    void setText(ValueBox box, const QString& text) { texts_[std::size_t(box)] = text; }

    bool light(LightBox box) const { return lights_[std::size_t(box)]; }
    void clickLight(LightBox box, bool checked);
    bool sound(SoundBox box) const { return sounds_[std::size_t(box)]; }
    void clickSound(SoundBox box, bool checked);
    bool light2() const { return light2_; }
    void setLight2(bool checked) { light2_ = checked; }

    QString lichtBits() const { return licht_bits_; }
    QString lichtBitsAlt() const { return licht_bits_alt_; }
    QString soundBits() const { return sound_bits_; }

    // The CV112 value to write, none while the bits are as loaded.
    std::optional<int> cv112() const;
    int cv111() const { return light2_ ? 123 : 1; }
    int cv23() const;

  private:
    void setLightsFrom(const QString& bits);

    AutomaticKind kind_;
    int cv100_;
    std::array<QString, kValueBoxCount> texts_;
    std::array<bool, 6> lights_{};
    std::array<bool, 3> sounds_{};
    bool light2_ = false;
    bool cleared_ = true;
    QString licht_bits_;
    QString licht_bits_alt_;
    QString sound_bits_;
};

// The writes of OK once the user said Yes: each CV into columns 15 and 2, its main-list line and the
// decoder, CV100, 109, 110, 103 to 106, 112 when changed, 111, and CV23 for the fire brigade. A
// failed write is reported by the write itself and the series goes on.
void writeAutomatic(Context& ctx, MainControls& haupt, const AutomaticEditorState& state);

// Clears an automatic program: CV111 := 0 in the decoder, and in the table and main list once the
// decoder acknowledged it. True when acknowledged.
bool clearAutomatic(Context& ctx, MainControls& haupt);
