#include "firmware/maintenance_entry.h"

#include "app/texts_by_number.h"

#include <QCryptographicHash>

namespace {

// SHA-256 of the salt followed by the password, so that the password itself is not in the program.
const QByteArray kPasswordSalt = QByteArrayLiteral("Ordavi maintenance/");
const QByteArray kPasswordDigest =
    QByteArray::fromHex("e24311aec52f0bbd81b69d8aba62d2af1e89d5310251c2b023d353db971448c1");

} // namespace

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

bool wartungsPasswortStimmt(const QString& typed)
{
    return QCryptographicHash::hash(kPasswordSalt + typed.toUtf8(), QCryptographicHash::Sha256) ==
           kPasswordDigest;
}

QString datumText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}
