#include "main/unwritten_values.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/ui.h"

QList<int> unwrittenCvs(const CvTable& table)
{
    QList<int> cvs;
    for (int cv = 1; cv < CvTable::rows; ++cv) {
        if (!table(cv, 15).isEmpty() && table(cv, 15) != table(cv, 2))
            cvs << cv;
    }
    return cvs;
}

bool mayLoseUnwrittenValues(Context& ctx)
{
    if (unwrittenCvs(ctx.editor.cv_tabelle).isEmpty())
        return true;
    ctx.texts.meldung = messageText(ctx, 880) + QStringLiteral("\r\n\r\n") + messageText(ctx, 881);
    return ctx.ui.message(ctx.texts.meldung, Buttons::YesNo, Icon::Question, Answer::No) == Answer::Yes;
}

void dropUnwrittenValues(CvTable& table)
{
    for (const int cv : unwrittenCvs(table))
        table(cv, 15).clear();
}
