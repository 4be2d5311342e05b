/*
 * Sorts the CVs a write left unsent into lists by their refusal reason, then turns those lists
 * into report paragraphs. take files one CV at a time, and takeFromSeries adds the CVs the series
 * held back for the layout mark. refusedValuesReport reads the lists afterwards. layoutReason is
 * shared by every CV in the layout list, so the last CV filed there sets the reason the paragraph
 * gives.
 */
#include "main/refused_values.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "link/layout_mark.h"
#include "link/write_series.h"

bool RefusedValues::take(const Context& ctx, WriteRefusal refusal, int cv, int column)
{
    if (refusal == WriteRefusal::OutsideFrame) {
        outsideFrame << cv;
    } else if (refusal == WriteRefusal::MovesLayoutMark) {
        movesLayoutMark << cv;
        // Each layout refusal overwrites the reason rather than keeping the first.
        layoutReason = layoutRefusalReason(ctx);
    } else if (refusal == WriteRefusal::NotBatteryDecoder) {
        batteryPartOff << cv;
    } else if (refusal == WriteRefusal::OtherStepScale) {
        otherStepScale << cv;
    } else {
        // An unknown refusal files nothing and never reaches fromOpenedList.
        return false;
    }
    // Only a CV already filed under a reason can land here, so this list is a subset of the
    // others.
    if (column == 2 && ctx.editor.savedList.opened)
        fromOpenedList << cv;
    return true;
}

void RefusedValues::takeFromSeries(const Context& ctx, QList<int>& failed)
{
    const WriteSeriesState& series = ctx.link.series;
    for (const int cv : series.movesLayoutMark) {
        // removeAll drops every copy, so the caller's failed list no longer holds this CV.
        failed.removeAll(cv);
        // Skips a CV take already filed, so no CV is named twice.
        if (!movesLayoutMark.contains(cv))
            movesLayoutMark << cv;
        // Left unchanged when the series held nothing back.
        layoutReason = series.layoutReason;
    }
}

QStringList refusedValuesReport(const Context& ctx, const RefusedValues& refused)
{
    QStringList report;
    // Paragraphs follow a fixed order, with the opened-list note last.
    if (!refused.outsideFrame.isEmpty())
        report << messageText(ctx, 715) + QStringLiteral("\r\n") +
                      notProcessedList(ctx, refused.outsideFrame);
    if (!refused.movesLayoutMark.isEmpty())
        report << layoutMarkText(ctx, refused.movesLayoutMark, refused.layoutReason);
    if (!refused.batteryPartOff.isEmpty())
        report << messageText(ctx, 612) + QStringLiteral("\r\n") +
                      notProcessedList(ctx, refused.batteryPartOff);
    if (!refused.otherStepScale.isEmpty())
        report << messageText(ctx, 918) + QStringLiteral("\r\n") +
                      notProcessedList(ctx, refused.otherStepScale);
    // A value the user typed waits, marked in the main list; one of the list is no edit the user sees
    // waiting, and would be met again at every write-all of the list without a word why.
    if (!refused.fromOpenedList.isEmpty()) {
        QStringList names;
        for (const int cv : refused.fromOpenedList)
            names << QStringLiteral("CV %1").arg(cv);
        report << messageText(ctx, 951) + QStringLiteral("\r\n") + names.join(QStringLiteral(", ")) +
                      QStringLiteral("\r\n") + messageText(ctx, 952);
    }
    return report;
}
