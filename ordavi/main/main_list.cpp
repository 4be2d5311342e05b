#include "main/main_list.h"

#include "app/context.h"
#include "app/texts_by_number.h"

QStringList mainListLines(const Context& ctx)
{
    const int family = ctx.decoder.decoder_typ;
    if (!((family >= 0 && family <= 8) || family == 80))
        return {};
    const auto value = [&](int cv) { return ctx.editor.cv_tabelle(cv, 2); };
    const QString stepWord = messageText(ctx, 301);
    const QString blank = QStringLiteral(" ");

    QStringList lines;
    for (int step = 1; step <= 28; ++step)
        lines << stepWord + QStringLiteral("%1 = ").arg(step, 3) + value(98 - step);
    lines << blank;
    lines << QStringLiteral("CV1  = ") + value(1);
    lines << QStringLiteral("CV3  = ") + value(3);
    for (int cv = 11; cv <= 69; ++cv)
        lines << QStringLiteral("CV%1 = ").arg(cv) + value(cv);
    lines << blank;
    lines << QStringLiteral("CV70 - CV80 ") + messageText(ctx, 300);
    lines << blank;
    lines << QStringLiteral("CV98 = ") + value(98);
    for (int cv = 100; cv <= 139; ++cv)
        lines << QStringLiteral("CV%1 = ").arg(cv) + value(cv);
    return lines;
}
