#pragma once

#include <QList>

class MainControls;
struct Context;

// The writes of one save of a vehicle dialog: each CV through the write plan and schreibe_cv, one
// after the other. A write that fails is reported by schreibe_cv and does not stop the series;
// the CVs that were not written are named once at its end instead of the dialog's success message.
class CvSeries
{
  public:
    CvSeries(Context& ctx, MainControls& haupt) : ctx_(ctx), haupt_(haupt) {}

    // Writes `value` into `cv`; false when the decoder did not take it.
    bool write(int cv, int value);
    // Waits while the windows stay alive (their timers tick, their clicks are handled).
    void pause(double seconds);

    const QList<int>& failed() const { return failed_; }

    // Shows message text `successMessage`, or, when a write failed, message text 83, the CVs not
    // written and message text 94, as the write of all changed CVs does.
    void report(int successMessage) const;

  private:
    Context& ctx_;
    MainControls& haupt_;
    QList<int> failed_;
};
