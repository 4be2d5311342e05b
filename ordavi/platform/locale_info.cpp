/*
 * Maps locales to the program's language numbers and reads the user's locale, which ORDAVI_LOCALE
 * can replace.
 */
#include "platform/locale_info.h"

int languageIndexFor(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::German:
        return 1;
    case QLocale::Dutch:
        return 2;
    case QLocale::Spanish:
        return 4;
    case QLocale::French:
        return 5;
    default:
        return 3;
    }
}

QLocale userLocale()
{
    const QString forced = qEnvironmentVariable("ORDAVI_LOCALE");
    // An unset or empty variable falls back to the system locale.
    return forced.isEmpty() ? QLocale::system() : QLocale(forced);
}

QString decimalSeparator()
{
    return userLocale().decimalPoint();
}
