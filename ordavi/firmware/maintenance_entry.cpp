#include "firmware/maintenance_entry.h"

#include "app/texts_by_number.h"
#include "platform/settings_store.h"

QStringList wartungsEintraege(const Context& ctx)
{
    QStringList entries;
    const std::pair<int, int> ranges[] = {{327, 329}, {337, 352}, {357, 373}, {377, 380}, {387, 391}};
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            entries << messageText(ctx, n);
    return entries;
}

bool istKopfzeilenCode(const QString& code)
{
    return code == QLatin1String("00") || code == QLatin1String("01") || code == QLatin1String("02");
}

bool wartungsPasswortStimmt(const SettingsStore& settings, const QString& typed)
{
    // The password is a setting, so that it is not fixed in the program; unset, it is the one the
    // service staff know.
    return typed == settings.value(QStringLiteral("Wartung_Password"), QStringLiteral("K47q%dtpl"));
}

QString datumText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}
