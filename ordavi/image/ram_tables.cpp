/*
 * Turns the battery firmware's RAM reply into the main-list lines of its four speed tables.
 */
#include "image/ram_tables.h"

#include "app/context.h"
#include "app/texts_by_number.h"

QStringList zeige_ram_tabellen(const Context& ctx, const QByteArray& reply)
{
    QStringList lines;
    if (reply.size() != kRamTablesSize)
        return lines;
    const QString prefix = messageText(ctx, 301);
    for (int t = 0; t <= 3; ++t) {
        lines += QStringLiteral(" ");
        lines += messageText(ctx, 575);
        lines += messageText(ctx, 576) + QStringLiteral(" CV%1:").arg(163 + t);
        lines += QStringLiteral(" ");
        for (int s = 28; s >= 1; --s)
            lines +=
                prefix + QStringLiteral(" %1 = %2").arg(s).arg(quint8(reply.at(56 * t + 57 - 2 * s - 1)));
    }
    return lines;
}
