#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QAction;
class QDialog;
class QHBoxLayout;
class QMenu;

// Small pieces the receiver windows share.

// A fixed-size dialog with a small title bar whose size follows its texts and its title, so that
// no language clips them.
void makeFixedToolWindow(QDialog& dialog);

// Sets a check box or option button without its reaction and without the exclusivity of its
// group, so that a window can show "none chosen".
void setChecked(QAbstractButton* button, bool on);

// A widget is disabled while a write series runs, pauses included, so that no second series or
// other command can start in between; it is enabled again however the series ends. Windows
// created while the hold lasts (message boxes) stay usable.
class SeriesHold
{
  public:
    explicit SeriesHold(QWidget* widget);
    ~SeriesHold();
    SeriesHold(const SeriesHold&) = delete;
    SeriesHold& operator=(const SeriesHold&) = delete;

  private:
    QPointer<QWidget> widget_;
    bool wasEnabled_ = false;
};

// A menu item that runs `open` when it is chosen; an empty `open` does nothing.
void connectOpener(QAction* item, const std::function<void()>& open);

// A row with `left` at its left end and `right` at its right end.
QHBoxLayout* endsRow(QWidget* left, QWidget* right);
// A row of the widgets from the left, the space behind them empty.
QHBoxLayout* leftRow(std::initializer_list<QWidget*> widgets);

// A menu item by program name, caption and shortcut.
QAction* addMenuItem(QMenu* menu, const char* name, const QKeySequence& shortcut);
