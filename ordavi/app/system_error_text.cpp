/*
 * Turns a system refusal into text in the user's language. Each named fault maps to one fixed
 * message number. Other gets message 831 followed by the system's own words, and port errors put
 * the device name in front.
 */
#include "app/system_error_text.h"

#include "app/texts_by_number.h"

QString systemErrorText(const Context& ctx, const SystemError& error)
{
    switch (error.fault) {
    case SystemFault::NotFound:
        return messageText(ctx, 825);
    case SystemFault::NoPermission:
        return messageText(ctx, 826);
    case SystemFault::IsFolder:
        return messageText(ctx, 827);
    case SystemFault::DiskFull:
        return messageText(ctx, 828);
    case SystemFault::ReadOnly:
        return messageText(ctx, 829);
    case SystemFault::NoPortChosen:
        return messageText(ctx, 830);
    case SystemFault::InUse:
        return messageText(ctx, 807);
    case SystemFault::ExclusiveWithoutLock:
        return messageText(ctx, 809);
    case SystemFault::Other:
        break;
    }
    // Reached for Other and for any fault value without a case. Words "Broken pipe" give message
    // 831 followed by " (Broken pipe)".
    return messageText(ctx, 831) + QStringLiteral(" (") + error.words + QLatin1Char(')');
}

QString portErrorText(const Context& ctx, const QString& device, const SystemError& error)
{
    // An empty device name also gives message 830 alone, so no text starts with a bare ": ".
    if (error.fault == SystemFault::NoPortChosen || device.isEmpty())
        return messageText(ctx, 830);
    return device + QStringLiteral(": ") + systemErrorText(ctx, error);
}
