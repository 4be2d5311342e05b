#pragma once

#include "link/write_series.h"

#include <QList>
#include <QString>
#include <functional>

class MainControls;
struct Context;

// What the receiver set-up reaches the module through: one CV write, the pause between the writes
// of a series and the read of all CVs. The program uses the interface link; tests record the calls.
struct ReceiverLink
{
    std::function<bool(int cv, int value)> write;
    std::function<void(double seconds)> pause;
    std::function<void()> readAll;
};

// One CV of a series and the value it gets.
struct CvWrite
{
    int cv = 0;
    int value = 0;

    bool operator==(const CvWrite&) const = default;
};

// Writes the CVs in order, each followed by a pause of 0.1 s except the first `unpaused` ones.
// A failed write does not end the loop: a refused frame is named by the series' report, and the
// writes of a series that has stopped (link/write_series.h) do nothing. True when every CV was
// written.
bool writeSeries(const ReceiverLink& link, const QList<CvWrite>& writes, int unpaused = 0);

// The interface link: a write puts the CV into aktuelle_cv and runs schreibe_cv (which reports its
// own failures, or leaves them to the running series); a pause is warte_sekunden, left out once
// the running series has stopped. None of the write plan's family rules (the CV24 follower, the
// option byte, the address pairs, the battery CVs) concerns the module's set-up CVs, so each CV is
// one frame.
ReceiverLink moduleLink(Context& ctx, MainControls& haupt, std::function<void()> readAll);

// A series of the module's CVs (link/write_series.h) that keeps schreibe_cv's closing message
// quiet for its length and clears the flag again when it ends, however it ends, so that later
// single writes report as usual. As it ends it names the CVs it did not write, once: those the
// module refused and those left out after a lost line or another decoder stopped it. A series
// begun inside another one leaves that to the outer one.
class QuietSeries
{
  public:
    enum class Flag
    {
        OhneMeldung,
        SerieAktiv,
    };
    QuietSeries(Context& ctx, Flag flag);
    ~QuietSeries();
    QuietSeries(const QuietSeries&) = delete;
    QuietSeries& operator=(const QuietSeries&) = delete;

  private:
    Context& ctx_;
    bool outer_;
    WriteSeries series_;
    bool& flag_;
};

// A text as the set-up windows read a CV value: the whole text a whole number, blanks around it
// allowed; anything else (empty, a word, a fraction) counts as 0.
int valueOf(const QString& text);
// The current value of a CV (column 2 of the CV table) read that way.
int currentValue(const Context& ctx, int cv);
// A typed value the module can take: a whole number from 0 to 255.
bool isByteText(const QString& text);
