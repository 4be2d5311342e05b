/*
 * Builds the two evaluation notes from numbered message texts and shows them through the context.
 */
#include "dialogs/evaluation/evaluation_notes.h"

#include "app/context.h"
#include "app/texts_by_number.h"

void zeige_spalten_hinweis(Context& ctx, int column)
{
    const QString crlf = QStringLiteral("\r\n");
    // Messages 95, a blank line, 96, the column in brackets, then 97 and 98 run together.
    showMessage(ctx, messageText(ctx, 95) + crlf + crlf + messageText(ctx, 96) + QStringLiteral(" [") +
                         QString::number(column) + QStringLiteral("] ") + messageText(ctx, 97) +
                         messageText(ctx, 98));
}

void zeige_transistor_hinweis(Context& ctx)
{
    showMessageNumber(ctx, 904);
}
