/*
 * Keeps the shared state of a series of CV writes in ctx.link.series. The outermost WriteSeries
 * resets that state and marks it running. Writes inside it note the CVs they skip, and lineLost
 * stops the series with its first reason. The outermost destructor ends the series and may show
 * its one report. Nested objects find running already set and leave the state alone.
 */
#include "link/write_series.h"

#include "app/context.h"
#include "app/texts_by_number.h"

#include <QStringList>

WriteSeries::WriteSeries(Context& ctx, Report report)
    : ctx_(ctx), outer_(!ctx.link.series.running), report_(report)
{
    if (!outer_)
        return;
    WriteSeriesState& series = ctx_.link.series;
    series = {};
    series.running = true;
    series.family = tableDecoder(ctx_);
}

WriteSeries::~WriteSeries()
{
    if (!outer_)
        return;
    const WriteSeriesState& series = ctx_.link.series;
    QStringList report;
    // A ByCaller series reports nothing here. Its caller builds the text with notWrittenText,
    // which still reads the state after running is cleared.
    if (report_ == Report::ByItself) {
        if (!series.notWritten.isEmpty())
            report << notWrittenText(ctx_, series.notWritten);
        if (!series.movesLayoutMark.isEmpty())
            report << layoutMarkText(ctx_, series.movesLayoutMark, series.layoutReason);
    }
    // running is cleared before the box is shown, so while it is open linkInUse depends only on
    // link_belegt.
    ctx_.link.series.running = false;
    // The measure the series wrote by holds for no later write.
    ctx_.link.measured.reset();
    if (!report.isEmpty())
        showMessage(ctx_, report.join(QStringLiteral("\r\n\r\n")));
}

bool WriteSeries::stopped() const
{
    return seriesStopped(ctx_);
}

bool seriesStopped(const Context& ctx)
{
    return ctx.link.series.running && ctx.link.series.stopped;
}

bool linkInUse(const Context& ctx)
{
    return ctx.link.link_belegt || ctx.link.series.running;
}

const QList<int>& WriteSeries::notWritten() const
{
    return ctx_.link.series.notWritten;
}

void noteNotWritten(Context& ctx, int cv)
{
    WriteSeriesState& series = ctx.link.series;
    // Outside a series nothing is recorded. A CV noted twice appears once, at its first position.
    if (series.running && !series.notWritten.contains(cv))
        series.notWritten << cv;
}

QString notWrittenText(const Context& ctx, const QList<int>& notWritten)
{
    const WriteSeriesState& series = ctx.link.series;
    // Reads the live series state, not the list's origin, so a stopped series always names its
    // reason even for a caller's list.
    return (series.stopped ? series.reason : messageText(ctx, 83)) + QStringLiteral("\r\n") +
           notProcessedList(ctx, notWritten);
}

QString notProcessedList(const Context& ctx, const QList<int>& cvs)
{
    QStringList names;
    for (const int cv : cvs)
        names << QStringLiteral("CV %1").arg(cv);
    // For example, {5, 7} gives "CV 5, CV 7" followed by a blank and message 870. One CV, or an
    // empty list, uses message 94.
    return names.join(QStringLiteral(", ")) + QLatin1Char(' ') + messageText(ctx, cvs.size() > 1 ? 870 : 94);
}

QString layoutMarkText(const Context& ctx, const QList<int>& cvs, int reason)
{
    const QString crLf = QStringLiteral("\r\n");
    return messageText(ctx, 717) + crLf + notProcessedList(ctx, cvs) + crLf + messageText(ctx, reason);
}

void writeReachesLine(Context& ctx)
{
    ctx.link.lineFailed = false;
}

void lineLost(Context& ctx, const QString& reason)
{
    ctx.link.lineFailed = true;
    WriteSeriesState& series = ctx.link.series;
    if (!series.running) {
        showMessage(ctx, reason);
        return;
    }
    // Only the first loss sets the reason. stopped then stays true until the next outer series
    // resets the state.
    if (!series.stopped)
        series.reason = reason;
    series.stopped = true;
}
