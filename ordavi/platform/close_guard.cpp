/*
 * Keeps a window open by filtering its close events through a guard object the window owns as
 * parent, refusing each close while the busy callback returns true.
 */
#include "platform/close_guard.h"

#include <QEvent>
#include <QWidget>

namespace {

class CloseGuard : public QObject
{
  public:
    CloseGuard(QWidget& window, std::function<bool()> busy) : QObject(&window), busy_(std::move(busy))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || watched != parent() || !busy_())
            return false;
        // A close event comes accepted: only an ignored one keeps the window.
        event->ignore();
        return true;
    }

  private:
    std::function<bool()> busy_;
};

} // namespace

void keepOpenWhile(QWidget& window, std::function<bool()> busy)
{
    // The window, as parent, deletes the guard along with itself.
    new CloseGuard(window, std::move(busy));
}
