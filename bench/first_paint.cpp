/*
 * Implements the first-paint watch. open() connects to the display, listens for window events on
 * the root window and keeps a picture of the whole screen as the empty reference. waitForPaint()
 * reads events until a window that is not override-redirect maps. It then compares one row of that
 * window with the reference about every millisecond, until a pixel differs, the program ends or
 * the deadline passes. waitForClose() then reads events until that window's DestroyNotify arrives.
 * The watched window lives in window_, which the three share, so open() must come first.
 */
#include "bench/first_paint.h"

#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <poll.h>
#include <sys/wait.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A window that goes away while it is looked at raises an X error; the next look sees it gone.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// Looks without reaping, so that the caller still ends and waits for the program as usual.
bool programEnded(pid_t program)
{
    siginfo_t info{};
    // WNOWAIT leaves the child waitable for the caller. si_pid is checked because with WNOHANG the
    // call also returns 0 while the child still runs, leaving si_pid at its zeroed value.
    return waitid(P_PID, id_t(program), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == program;
}

Clock::time_point deadlineAfter(double seconds)
{
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Clamped at 0 so that a passed deadline gives poll a zero timeout; a negative timeout would
    // make it block.
    return int(std::max<long long>(left.count(), 0));
}

} // namespace

FirstPaintWatch::~FirstPaintWatch()
{
    if (emptyScreen_)
        XDestroyImage(emptyScreen_);
    if (display_)
        XCloseDisplay(display_);
}

bool FirstPaintWatch::open(std::string* error)
{
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        *error = "cannot open the X display";
        return false;
    }
    // Xlib's default handler ends the process on an error, so this must be installed before any
    // request on windows that may vanish.
    XSetErrorHandler(ignoreError);
    const Window root = DefaultRootWindow(display_);
    // SubstructureNotifyMask on the root delivers the MapNotify and DestroyNotify events of
    // top-level windows that waitForPaint and waitForClose look for.
    XSelectInput(display_, root, SubstructureNotifyMask);
    const int screen = DefaultScreen(display_);
    emptyScreen_ = XGetImage(display_, root, 0, 0, unsigned(DisplayWidth(display_, screen)),
                             unsigned(DisplayHeight(display_, screen)), AllPlanes, ZPixmap);
    if (!emptyScreen_) {
        *error = "cannot read the screen";
        return false;
    }
    return true;
}

bool FirstPaintWatch::nextEvent(XEvent* event, int timeoutMs)
{
    // XPending comes first because events Xlib has already queued leave the socket unreadable, and
    // poll alone would miss them.
    if (!XPending(display_)) {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        if (poll(&connection, 1, timeoutMs) <= 0 || !XPending(display_))
            return false;
    }
    XNextEvent(display_, event);
    return true;
}

bool FirstPaintWatch::waitForPaint(pid_t program, double timeoutSeconds)
{
    const auto deadline = deadlineAfter(timeoutSeconds);
    window_ = 0;
    while (Clock::now() < deadline && !programEnded(program)) {
        XEvent event;
        // Each wait lasts at most 5 ms, so the outer loop soon checks the deadline and whether the
        // program has ended.
        while (!window_ && nextEvent(&event, std::min(millisecondsUntil(deadline), 5))) {
            // Menus and tool tips come without the window manager's say and are no main window.
            if (event.type == MapNotify && !event.xmap.override_redirect)
                window_ = event.xmap.window;
        }
        if (!window_)
            continue;
        if (painted())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool FirstPaintWatch::painted()
{
    XWindowAttributes window;
    if (!XGetWindowAttributes(display_, window_, &window) || window.map_state != IsViewable)
        return false;
    // The middle row, without the ends where a window manager's frame may lie, within the screen.
    const int row = window.y + window.height / 2;
    const int left = std::max(window.x + window.width / 10, 0);
    // For example, a window 1000 pixels wide at x=100 on a 1280-wide screen is compared from x=200
    // up to, but not including, x=1000.
    const int right = std::min(window.x + window.width - window.width / 10, emptyScreen_->width);
    if (row < 0 || row >= emptyScreen_->height || right <= left)
        return false;
    XImage* now = XGetImage(display_, DefaultRootWindow(display_), left, row, unsigned(right - left), 1,
                            AllPlanes, ZPixmap);
    if (!now)
        return false;
    bool changed = false;
    for (int x = left; x < right && !changed; ++x)
        changed = XGetPixel(now, x - left, 0) != XGetPixel(emptyScreen_, x, row);
    XDestroyImage(now);
    return changed;
}

void FirstPaintWatch::waitForClose(double timeoutSeconds)
{
    const auto deadline = deadlineAfter(timeoutSeconds);
    XEvent event;
    // Ends once the DestroyNotify has cleared window_, or at the deadline when no event comes in
    // time.
    while (window_ && nextEvent(&event, millisecondsUntil(deadline))) {
        if (event.type == DestroyNotify && event.xdestroywindow.window == window_)
            window_ = 0;
    }
}
