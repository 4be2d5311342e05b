/*
 * Asks the store for a pending write failure. If there is one, it shows message 634 with the
 * settings location on the next line and returns false.
 */
#include "app/settings_report.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/settings_store.h"

bool reportUnsavedSettings(Context& ctx)
{
    if (!ctx.settings.takeWriteFailure())
        return true;
    showMessage(ctx, messageText(ctx, 634) + QStringLiteral("\r\n") + ctx.settings.location());
    return false;
}
