/*
 * Thin helpers of the link code: a pause that hands over to pauseSeconds, the binary text of a
 * number with at least eight digits, and a prefix search over list entries that records its hit in
 * ctx.link.such_index.
 */
#include "link/helpers.h"

#include "app/context.h"
#include "platform/event_wait.h"

#include <cmath>

void warte_sekunden(double sekunden)
{
    pauseSeconds(sekunden);
}

QString bin_text(double zahl)
{
    // Whole values beyond 2^63 do not occur as CV values; they are held at the top.
    const double whole = std::isfinite(zahl) ? std::floor(std::max(zahl, 0.0)) : 0.0;
    // 9.2e18 lies below 2^63, so the conversion is defined; 5.7, for example, floors to 5 and
    // gives 00000101.
    quint64 n = whole >= 9.2e18 ? quint64(9.2e18) : quint64(whole);
    QString text;
    do {
        text.prepend(n % 2 ? QLatin1Char('1') : QLatin1Char('0'));
        n /= 2;
    } while (n != 0);
    return text.rightJustified(8, QLatin1Char('0'));
}

int such_list_index(Context& ctx, const QStringList& entries, const QString& prefix)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(prefix, Qt::CaseSensitive)) {
            ctx.link.such_index = i;
            return i;
        }
    }
    return 999;
}
