#pragma once

#include "link/write_series.h"

#include <QList>

class MainControls;
struct Context;

// The writes of one save of a vehicle dialog: each CV through the write plan and schreibe_cv, one
// after the other, as one series (link/write_series.h). A frame the decoder refuses does not stop
// the series; a lost line or another decoder does. Neither is told as it happens: the CVs that were
// not written are named once at its end, instead of the dialog's success message.
class CvSeries
{
  public:
    CvSeries(Context& ctx, MainControls& haupt) : ctx_(ctx), haupt_(haupt), series_(ctx) {}

    // Writes `value` into `cv`; false when the decoder did not take it or the series has stopped.
    bool write(int cv, int value);
    // Waits while the windows stay alive (their timers tick, their clicks are handled); not once
    // the series has stopped.
    void pause(double seconds);

    const QList<int>& failed() const { return failed_; }
    // Whether the decoder took at least one of the writes.
    bool wroteAny() const { return wroteAny_; }

    // Shows message text `successMessage`, or, when a write failed, reportNotWritten's box.
    void report(int successMessage) const;
    // When a write failed: why (message text 83 for refused frames), the CVs not written and
    // message text 94, as the write of all changed CVs does. For saves whose writes each tell
    // their own success.
    void reportNotWritten() const;

  private:
    Context& ctx_;
    MainControls& haupt_;
    WriteSeries series_;
    QList<int> failed_;
    bool wroteAny_ = false;
};
