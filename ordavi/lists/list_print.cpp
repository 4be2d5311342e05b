/*
 * Builds the printout lines of the CV table and picks the heading prompt; both depend on the
 * decoder family held in the context.
 */
#include "lists/list_print.h"

#include "app/context.h"
#include "app/texts_by_number.h"

namespace {

int lastPrintedCv(const Context& ctx)
{
    const int family = ctx.decoder.decoder_typ;
    if (family < 7)
        return 139;
    if (family < 80)
        return ctx.decoder.firmware_nr < 5 ? 159 : 172;
    return 175;
}

} // namespace

QStringList printedListLines(const Context& ctx, const QString& heading)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    QStringList lines{heading, QStringLiteral("\r\n\r\n")};
    const int last = lastPrintedCv(ctx);
    const QString value = messageText(ctx, 849);
    // Stops at the family's last CV or before the first CV with an empty first column; with CV50's
    // empty, CV49 ends the list.
    for (int cv = 1; cv <= last && !table(cv, 1).isEmpty(); ++cv)
        lines << QStringLiteral("CV %1\t\t").arg(cv) + value + QStringLiteral("= ") + table(cv, 2) +
                     QLatin1Char('\t') + table(cv, 4);
    return lines;
}

int printHeadingPrompt(const Context& ctx)
{
    return ctx.decoder.decoder_typ >= 80 ? 275 : 274;
}
