#pragma once

#include <QLocale>
#include <QString>

// The program's language number for a locale: 1 German, 2 Dutch, 3 English, 4 Spanish,
// 5 French; by language, so Austrian, Swiss and Belgian users get theirs. Others get English.
int languageIndexFor(const QLocale& locale);

// The user's locale; ORDAVI_LOCALE (for example "de_AT") overrides it for tests.
QLocale userLocale();

// The decimal separator of the user's locale, as the program shows numbers with fractions.
QString decimalSeparator();
