#include "platform/window_keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The property by which a box tells that it refused the commit.
const char* const kCommitRefused = "ordaviCommitRefused";

// Watches the window for the keys that reach it after its controls have passed them on.
class WindowKeys : public QObject
{
  public:
    WindowKeys(QDialog& window, KeyButtons keys)
        : QObject(&window), window_(window), enter_(keys.enter), escape_(keys.escape)
    {
        window.installEventFilter(this);
        keepOneDefault();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        // Qt makes a dialog's first push button its default when it is shown; this comes first.
        if (event->type() == QEvent::Show)
            keepOneDefault();
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cancel)) {
            cancel();
            return true;
        }
        if (isEnter(*key))
            return enter();
        return false;
    }

  private:
    static bool isEnter(const QKeyEvent& key)
    {
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
               (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    // Enter that the control with the focus passed on: the button with the focus is pressed, as
    // Space would press it. Enter in a box whose handler has just refused what was typed goes no
    // further: the box holds the old value again, which the user did not ask to save. Else the
    // dialog presses its default button, if it has one.
    bool enter()
    {
        QWidget* focus = window_.focusWidget();
        auto* button = qobject_cast<QPushButton*>(focus);
        if (button && button != enter_) {
            button->click();
            return true;
        }
        return focus && focus->property(kCommitRefused).toBool();
    }

    void keepOneDefault()
    {
        for (QPushButton* button : window_.findChildren<QPushButton*>()) {
            button->setAutoDefault(false);
            button->setDefault(button == enter_);
        }
    }

    void cancel()
    {
        if (!escape_) {
            window_.close();
            return;
        }
        // A cancel button that is hidden or disabled (while a write series runs) cancels nothing.
        if (escape_->isVisible() && escape_->isEnabled())
            escape_->click();
    }

    QDialog& window_;
    QPointer<QPushButton> enter_;
    QPointer<QAbstractButton> escape_;
};

} // namespace

void setWindowKeys(QDialog& window, KeyButtons keys)
{
    new WindowKeys(window, keys);
}

bool commitFocusedBox(QWidget& window)
{
    QWidget* box = window.focusWidget();
    if (!box)
        return true;
    box->setProperty(kCommitRefused, false);
    // The box takes the focus back at once, so the user types on where he was.
    QFocusEvent leave(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(box, &leave);
    QFocusEvent back(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(box, &back);
    return !box->property(kCommitRefused).toBool();
}

void onBoxCommit(QLineEdit& box, std::function<void()> commit)
{
    QObject::connect(&box, &QLineEdit::editingFinished, &box, [&box, commit = std::move(commit)] {
        // A window that closes or is torn down is marked hidden before the focus leaves it.
        if (!box.window()->isHidden()) {
            box.setProperty(kCommitRefused, false);
            commit();
        }
    });
}

void refuseCommit(QWidget& box)
{
    box.setProperty(kCommitRefused, true);
}
