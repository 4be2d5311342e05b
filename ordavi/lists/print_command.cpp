/*
 * Prints the CV list under a heading the user types, after the printer dialog.
 */
#include "lists/print_command.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "lists/list_print.h"
#include "platform/printer.h"
#include "platform/ui.h"

void mnu_FzCVdrucken(Context& ctx, Printer& printer)
{
    const QString heading = ctx.ui.inputBox(messageText(ctx, printHeadingPrompt(ctx)));
    if (heading.isEmpty() || !ctx.ui.printDialog(printer))
        return;
    bool printed = true;
    // Once printLine fails, the && sends no further lines; endDoc below still runs.
    for (const QString& line : printedListLines(ctx, heading))
        printed = printed && printer.printLine(line);
    if (!printer.endDoc() || !printed)
        showMessageNumber(ctx, 229);
}
