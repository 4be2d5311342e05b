#pragma once

#include <QByteArray>
#include <QString>
#include <array>

class MainControls;
struct Context;

// Test frames for a trailer decoder on the interface port: three raw bytes at their own line
// settings, no reply expected.

// The line settings of the frames, and those of the interface link that follow them.
inline const QString kTrailerLine = QStringLiteral("14400,o,8,2");
inline const QString kInterfaceLine = QStringLiteral("4800,n,8,1");

struct TrailerState
{
    int speedStep = 0; // 0 to 28
    // Blinker links, Blinker rechts, Fahrlicht, Bremslicht, Licht 2, Blaulicht.
    std::array<bool, 6> lights1{};
    // Frontblitzer, Licht 3, Licht 4.
    std::array<bool, 3> lights2{};
};

// The frame: 64 + speed step, 128 + the bits of the first light group, 192 + those of the second.
// The two top bits of each byte tell its role.
QByteArray trailerFrame(const TrailerState& state);

// Sends one frame, holding the link as a transaction does; nothing happens while one runs. Resets
// what reading all CVs resets at its start, opens the port when it is closed (a port that cannot
// be opened asks whether to go on: No ends the program, Yes sends nothing), drops what has
// arrived, starts the reply timer without waiting for it and writes the frame. A write that the
// port refuses shows the system's text.
void sendTrailerFrame(Context& ctx, MainControls& haupt, const QByteArray& frame);
