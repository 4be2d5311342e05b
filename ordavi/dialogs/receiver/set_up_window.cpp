/*
 * Holds the guard the set-up windows share: holdWhile sets writing_ around a save's work inside a
 * SeriesHold scope, and while writing_ is set reject and cancel return without closing.
 * writeQuietly adds a QuietSeries with OhneMeldung and hands back what the writes return.
 */
#include "dialogs/receiver/set_up_window.h"

#include "dialogs/receiver/window_support.h"

SetUpWindow::SetUpWindow(Context& ctx, ReceiverLink link, QWidget* parent)
    : QDialog(parent), ctx_(ctx), link_(std::move(link))
{
}

void SetUpWindow::reject()
{
    if (writing_)
        return;
    result_ = {};
    QDialog::reject();
}

void SetUpWindow::cancel()
{
    if (writing_)
        return;
    result_ = {true, 0};
    QDialog::reject();
}

void SetUpWindow::holdWhile(const std::function<void()>& work)
{
    writing_ = true;
    {
        SeriesHold hold(this);
        work();
    }
    writing_ = false;
}

bool SetUpWindow::writeQuietly(const std::function<bool()>& writes)
{
    bool written = false;
    holdWhile([&] {
        QuietSeries quiet(ctx_, QuietSeries::Flag::OhneMeldung);
        written = writes();
    });
    return written;
}
