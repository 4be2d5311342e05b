#pragma once

#include "app/window_registry.h"
#include "dialogs/receiver/receiver_link.h"

#include <QDialog>
#include <functional>

struct Context;

// The help viewers the menu of a set-up window opens: its own help and the module help. An empty
// one opens nothing.
struct SetUpHelp
{
    std::function<void()> window;
    std::function<void()> movrixXt;
};

// What the receiver set-up windows with a save share: the program state and the module link,
// what they hand back, and that none of their commands acts while the save's writes run.
class SetUpWindow : public QDialog
{
  public:
    WindowResult result() const { return result_; }

    // The close box and Escape write nothing and cancel nothing; not while the writes run.
    void reject() override;

  protected:
    SetUpWindow(Context& ctx, ReceiverLink link, QWidget* parent);

    // The cancel command: closes handing back "cancelled"; not while the writes run.
    void cancel();
    // Runs a save's work with the window held: none of its commands acts meanwhile.
    void holdWhile(const std::function<void()>& work);
    // Runs a save's writes with the window held and schreibe_cv's closing message kept quiet;
    // returns what `writes` returns.
    bool writeQuietly(const std::function<bool()>& writes);

    Context& ctx_;
    ReceiverLink link_;
    WindowResult result_;
    bool writing_ = false;
};
