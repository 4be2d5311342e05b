#pragma once

#include <functional>

class QAbstractButton;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

// The buttons that a window's description gives Enter and Escape. Most windows name neither.
struct KeyButtons
{
    QPushButton* enter = nullptr;      // the window's default button: Enter presses it
    QAbstractButton* escape = nullptr; // the window's cancel button: Escape presses it
};

// Gives a window the keys that every window of the program shares, so that no key loses what the
// user typed or writes what the user did not ask for:
// - Enter in a box commits the box, as leaving it does; then it presses the window's own default
//   button `keys.enter`, where it has one, unless the box refused what was typed. No other push
//   button becomes a default, as the first one of a dialog otherwise would. Enter on a push button
//   that has the focus presses that button.
// - Escape presses the window's cancel button `keys.escape`; a window without one is closed as by
//   its close box, which takes the window's close path (closeEvent, then reject()).
// Call it once the window's buttons exist; buttons added later are included when it is shown.
void setWindowKeys(QDialog& window, KeyButtons keys = {});

// Commits the box that has the focus in `window` as leaving it would. A command that saves or
// writes and can be given while the focus stays in a box (an accelerator, a menu item) calls it
// first, so that what was typed is what is written. False when the box refused what was typed:
// the command then stops, for the box has put back its old value, which the user did not ask for.
[[nodiscard]] bool commitFocusedBox(QWidget& window);

// Runs `commit` whenever `box` is committed (Enter in it, leaving it, commitFocusedBox) while its
// window is shown. A window that closes or is torn down takes the focus out of the box once more,
// and that commits nothing: the window's result is taken by then, a refusal would be told for a
// window that has gone, and a window being torn down has lost the state its handler works on.
void onBoxCommit(QLineEdit& box, std::function<void()> commit);

// A box's commit handler that refuses what was typed (and tells the user why) calls it, so that
// a command waiting on the commit stops.
void refuseCommit(QWidget& box);
