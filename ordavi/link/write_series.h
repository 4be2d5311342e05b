#pragma once

#include <QList>
#include <QString>

struct Context;

// A series of CV writes that a window makes as one: a save of an editor, a preset, a set-up.
// While it runs, schreibe_cv checks that the decoder answering the identification is of the kind
// the CV table belonged to when the series began; and it shows no box of its own when the line is
// lost (no answer, an unknown device, a port that cannot be opened) or another decoder answers: it
// stops the series instead, and every later write of it returns false without touching the line. A
// write command or frame the decoder refuses is not told as it happens either; it lets the series
// go on, since a later CV may take; so does a value that would move the decoder's layout mark
// (link/layout_mark.h), which is not sent. Every series ends with one report naming the CVs it did
// not write, and why. A series begun inside another one is part of it.
class WriteSeries
{
  public:
    // Who tells the CVs a series did not write: the caller, in its own report of the outcome
    // (notWrittenText), or the series itself as it ends, for windows with no report of their own.
    enum class Report
    {
        ByCaller,
        ByItself,
    };

    explicit WriteSeries(Context& ctx, Report report = Report::ByCaller);
    ~WriteSeries();
    WriteSeries(const WriteSeries&) = delete;
    WriteSeries& operator=(const WriteSeries&) = delete;

    // True once the line was lost or another decoder answered.
    bool stopped() const;
    // The CVs whose write failed (a refused command or frame among them) or was left out so far,
    // each once, in order.
    const QList<int>& notWritten() const;

  private:
    Context& ctx_;
    bool outer_;
    Report report_;
};

// The one report of a series that did not write `notWritten`: why the series stopped, else
// message 83 (the decoder refused commands or frames); then the CVs as notProcessedList gives
// them. It reads the last series, so it may follow the series' end.
QString notWrittenText(const Context& ctx, const QList<int>& notWritten);

// The CVs a report names as not processed: "CV 5, CV 7", a blank and message 94, or message 870
// after two or more CVs, for the languages whose words take the plural.
QString notProcessedList(const Context& ctx, const QList<int>& cvs);

// True while the running series has stopped: its writes and pauses are left out.
bool seriesStopped(const Context& ctx);

// True while a transaction waits on the line or a series of writes runs. The waits of both keep
// the windows live, so a close box or the exit can come in the middle: what would end the program
// or close the window that writes waits until this is false, for a decoder left with half of a
// series holds what nobody chose.
bool linkInUse(const Context& ctx);

// The paragraph of a report that names `cvs`, not sent because their values would make the decoder
// show the other memory layout: message 717, the CVs, and the reason in the decoder's layout
// (message `reason`, link/layout_mark.h).
QString layoutMarkText(const Context& ctx, const QList<int>& cvs, int reason);

// For schreibe_cv: a write of `cv` that did not happen, noted for the running series.
void noteNotWritten(Context& ctx, int cv);

// For the writes: a write is about to use the line, and finds out afresh whether it works.
void writeReachesLine(Context& ctx);

// For the writes: a failure that leaves the line unusable, or another decoder answering. Within a
// series the series stops with `reason` for its report (the first reason counts); a write alone
// shows it at once. Either way nothing more of the step is for the line (lineFailedInStep,
// link/schreibe_cv.h).
void lineLost(Context& ctx, const QString& reason);
