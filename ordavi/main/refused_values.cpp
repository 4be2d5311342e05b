#include "main/refused_values.h"

#include "app/texts_by_number.h"
#include "link/write_series.h"
#include "main/layout_mark.h"

bool RefusedValues::take(WriteRefusal refusal, int cv)
{
    if (refusal == WriteRefusal::OutsideFrame)
        outsideFrame << cv;
    else if (refusal == WriteRefusal::MovesLayoutMark)
        movesLayoutMark << cv;
    else
        return false;
    return true;
}

QStringList refusedValuesReport(const Context& ctx, const RefusedValues& refused)
{
    const QString crLf = QStringLiteral("\r\n");
    QStringList report;
    if (!refused.outsideFrame.isEmpty())
        report << messageText(ctx, 715) + crLf + notProcessedList(ctx, refused.outsideFrame);
    if (!refused.movesLayoutMark.isEmpty())
        report << messageText(ctx, 717) + crLf + notProcessedList(ctx, refused.movesLayoutMark) + crLf +
                      layoutRefusalReason(ctx);
    // A value the user typed waits, marked in the main list; one of the list is no edit the user sees
    // waiting, and would be met again at every write-all of the list without a word why.
    if (!refused.fromOpenedList.isEmpty()) {
        QStringList names;
        for (const int cv : refused.fromOpenedList)
            names << QStringLiteral("CV %1").arg(cv);
        report << messageText(ctx, 951) + crLf + names.join(QStringLiteral(", ")) + crLf +
                      messageText(ctx, 952);
    }
    return report;
}
