#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class DecoderSim;
class QDialog;
class QMainWindow;
class ScriptedUi;
struct Context;

// A tour of the program's windows for tests that walk them all. Every window registered in the
// program's window registry has a stop: the decoder the window is made for and how it opens. A
// visit runs the whole program as main() builds it (the shipped data files, German texts unless
// another language is asked for, the real serial link) on a simulated interface module, reads the decoder
// once, opens the window through the registry as the menus do, and hands it to the visitor while it is shown,
// offscreen and active:
//
//     for (const TourStop& stop : windowTour()) {
//         if (!stop.opensWindow())
//             continue;
//         WindowTour tour(stop);
//         tour.visit([&](QDialog& window) { ... });
//     }
//
// A window the visitor leaves open is closed afterwards with QDialog::done(Rejected) (a modeless
// one with close()); whatever follows the window in the program (a read of all CVs, a chained
// window) then runs as usual.
// Message boxes and dialogs the visit brings up are answered through ui(), as in any test.

struct TourStop
{
    QString window;
    // The decoder family the simulated module holds ("28", "80", ...); the program has read it
    // before the window opens.
    QByteArray family;
    // CVs (number, value) in which the decoder differs from the simulator's everyday image, for
    // windows that refuse its values.
    QList<std::pair<int, int>> values;
    // The menu command that opens the window, for windows that take their state from it;
    // empty: the window is opened by its name.
    QString command;
    // Why no window opens, for names registered without one; empty for every window.
    QString noWindow;
    // The window stands on its own beside the program instead of holding it up (the splash).
    bool modeless = false;

    bool opensWindow() const { return noWindow.isEmpty(); }
};

// A stop for every window the program registers.
const QList<TourStop>& windowTour();
// The stop of a window; a test failure and an empty stop for a name the tour does not know.
TourStop tourStop(const QString& window);

class WindowTour
{
  public:
    // Starts the module and the program in the language `language` (1 German to 5 French, as the
    // setting "Language" holds it) and reads the decoder; a failure shows in ready().
    explicit WindowTour(const TourStop& stop, int language = 1);
    ~WindowTour();
    WindowTour(const WindowTour&) = delete;
    WindowTour& operator=(const WindowTour&) = delete;

    // True once the program has read the stop's decoder without a message.
    bool ready() const;

    // Opens the window and calls `visit` with it; false (and a test failure) when it did not open.
    // The module's records are cleared just before the window opens.
    bool visit(const std::function<void(QDialog&)>& visit);

    Context& context();
    // The program's main window, as the read left it.
    QMainWindow& mainWindow();
    ScriptedUi& ui();
    DecoderSim& module();

  private:
    struct Program;
    TourStop stop_;
    std::unique_ptr<Program> program_;
};
