/*
 * Sends list lines to the printer chosen in the print dialog. listPrintout puts the four blank top
 * lines before the entries.
 */
#include "help/list_printing.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/printer.h"
#include "platform/ui.h"

bool printListLines(Context& ctx, const QStringList& lines)
{
    Printer printer;
    if (!ctx.ui.printDialog(printer))
        return false;
    bool ok = true;
    for (const QString& entry : lines) {
        for (const QString& line : entry.split(QStringLiteral("\r\n")))
            ok = ok && printer.printLine(line);
    }
    // endDoc runs first, so the job is closed even after a failed line.
    ok = printer.endDoc() && ok;
    if (!ok)
        showMessageNumber(ctx, 229);
    return ok;
}

QStringList listPrintout(const QStringList& entries)
{
    return QStringList{{}, {}, {}, {}} + entries;
}
