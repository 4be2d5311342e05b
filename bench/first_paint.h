#pragma once

#include <X11/Xlib.h>
#include <string>
#include <sys/types.h>

// Watches an X display for the first top-level window of a starting program and tells when that
// window shows its first paint: when pixels across its middle differ from the empty screen, which
// is all an unpainted window shows (Qt maps its windows without a background of their own).
class FirstPaintWatch
{
  public:
    FirstPaintWatch() = default;
    FirstPaintWatch(const FirstPaintWatch&) = delete;
    FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;
    ~FirstPaintWatch();

    // Connects to the display named in DISPLAY and keeps a picture of its empty screen; the
    // screen must be empty at this time.
    bool open(std::string* error);

    // Waits for a top-level window mapped after this call to show its first paint. False when
    // `program` ends first or `timeoutSeconds` pass.
    bool waitForPaint(pid_t program, double timeoutSeconds);

    // Waits until that window is gone again, so that the next start meets an empty screen.
    void waitForClose(double timeoutSeconds);

  private:
    bool painted();
    bool nextEvent(XEvent* event, int timeoutMs);

    Display* display_ = nullptr;
    XImage* emptyScreen_ = nullptr;
    Window window_ = 0;
};
