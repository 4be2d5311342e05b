#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class SettingsStore;
struct Context;

// The 45 entry texts of the maintenance writer, messages 327 to 329, 337 to 352, 357 to 373,
// 377 to 380 and 387 to 391. The first two characters of each are the code sent to the decoder.
QStringList wartungsEintraege(const Context& ctx);

// Codes 00, 01 and 02 rewrite the log's header, which takes the maintenance password.
bool istKopfzeilenCode(const QString& code);

// Whether the typed text is the maintenance password of the setting "Wartung_Password", exactly
// (letter case counts, no trimming).
bool wartungsPasswortStimmt(const SettingsStore& settings, const QString& typed);

// A date as the entry frame takes it: DD.MM.YYYY.
QString datumText(const QDate& date);
