#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

class MainControls;
struct Context;

// The servo set-up of a turnout with two, three or four positions (windows Servo_Setup2 to 4): one
// CV per position from CV31 on, found by moving a slider while the servo follows live.
struct ServoSetupFamily
{
    int positions;
    int title;                 // caption
    std::array<int, 4> labels; // captions of the position labels
    int cancel;                // caption of Command1
    int save;                  // caption of Command2
    int minimum;               // the slider's range
    int maximum;
};

// The family of the window for a turnout with `positions` positions (2 to 4).
const ServoSetupFamily& servoSetupFamily(int positions);

// A position the user moves to is held within 44 to 200, the servo's safe travel.
int heldInTravel(int value);

// Sends position k's value live: position 1 with selector 2, the others with selector 3. False
// when another transaction held the link and nothing was sent.
bool sendLivePosition(Context& ctx, MainControls& haupt, int k, int value);

// Paces the live positioning: the first touch after an idle moment starts a 333 ms interval; when
// it ends, the last-touched position's slider value is shown in its box and sent. A tick that
// finds the link held tries again one interval later, so the last position still goes out.
class LivePacer : public QObject
{
    Q_OBJECT

  public:
    static constexpr int kIntervalMs = 333;

    struct Hooks
    {
        std::function<int(int k)> sliderValue;
        std::function<void(int k, int value)> showValue;
        std::function<bool(int k, int value)> send;
    };

    explicit LivePacer(Hooks hooks, QObject* parent = nullptr);

    // The user touched position k: it is the one the next tick sends. A running interval keeps
    // running.
    void touch(int k);
    void stop() { timer_.stop(); }
    bool running() const { return timer_.isActive(); }
    // 0 until a position was touched.
    int livePosition() const { return livePosition_; }

  private:
    void tick();

    Hooks hooks_;
    QTimer timer_;
    int livePosition_ = 0;
};
