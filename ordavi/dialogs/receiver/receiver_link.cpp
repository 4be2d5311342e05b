#include "dialogs/receiver/receiver_link.h"

#include "app/context.h"
#include "formats/number_text.h"
#include "link/helpers.h"
#include "link/schreibe_cv.h"

#include <cmath>

ReceiverLink moduleLink(Context& ctx, MainControls& haupt, std::function<void()> readAll)
{
    return {[&ctx, &haupt](int cv, int value) {
                ctx.editor.aktuelle_cv = cv;
                return schreibe_cv(ctx, haupt, value);
            },
            [](double seconds) { warte_sekunden(seconds); }, std::move(readAll)};
}

void writeSeries(const ReceiverLink& link, const QList<CvWrite>& writes, int unpaused)
{
    for (int i = 0; i < writes.size(); ++i) {
        link.write(writes[i].cv, writes[i].value);
        if (i >= unpaused)
            link.pause(0.1);
    }
}

QuietSeries::QuietSeries(Context& ctx, Flag flag)
    : flag_(flag == Flag::OhneMeldung ? ctx.link.ohne_meldung : ctx.link.serie_aktiv)
{
    flag_ = true;
}

QuietSeries::~QuietSeries()
{
    flag_ = false;
}

namespace {

std::optional<int> wholeNumber(const QString& text)
{
    const std::optional<double> n = textNumber(text);
    if (!n || std::floor(*n) != *n || std::abs(*n) > 1e9)
        return std::nullopt;
    return int(*n);
}

} // namespace

int valueOf(const QString& text)
{
    return wholeNumber(text).value_or(0);
}

int currentValue(const Context& ctx, int cv)
{
    return valueOf(ctx.editor.cv_tabelle(cv, 2));
}

bool isByteText(const QString& text)
{
    const std::optional<int> n = wholeNumber(text);
    return n && *n >= 0 && *n <= 255;
}
