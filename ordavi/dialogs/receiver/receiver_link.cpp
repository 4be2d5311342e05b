/*
 * Connects the receiver set-up to the interface link and writes a list of CVs as one series.
 * QuietSeries keeps a flag set for its whole life and reports the CVs it did not write. The last
 * three helpers read CV text as numbers.
 */
#include "dialogs/receiver/receiver_link.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/number_text.h"
#include "link/helpers.h"
#include "link/schreibe_cv.h"

#include <cmath>

ReceiverLink moduleLink(Context& ctx, MainControls& haupt, std::function<void()> readAll)
{
    // Both ctx and haupt are captured by reference, so they must outlive the link.
    return {[&ctx, &haupt](int cv, int value) {
                ctx.editor.aktuelle_cv = cv;
                return schreibe_cv(ctx, haupt, value);
            },
            [&ctx](double seconds) {
                if (!seriesStopped(ctx))
                    warte_sekunden(seconds);
            },
            std::move(readAll)};
}

bool writeSeries(const ReceiverLink& link, const QList<CvWrite>& writes, int unpaused)
{
    bool all = true;
    for (int i = 0; i < writes.size(); ++i) {
        // The write comes before &&, so it still runs after an earlier failure.
        all = link.write(writes[i].cv, writes[i].value) && all;
        // With unpaused 3 and 67 writes, 64 pauses follow.
        if (i >= unpaused)
            link.pause(0.1);
    }
    return all;
}

QuietSeries::QuietSeries(Context& ctx, Flag flag)
    : ctx_(ctx), outer_(!ctx.link.series.running), series_(ctx),
      flag_(flag == Flag::OhneMeldung ? ctx.link.ohne_meldung : ctx.link.serie_aktiv)
{
    flag_ = true;
}

QuietSeries::~QuietSeries()
{
    flag_ = false;
    // Only the outermost series names the CVs that were not written.
    if (outer_ && !series_.notWritten().isEmpty())
        showMessage(ctx_, notWrittenText(ctx_, series_.notWritten()));
}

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
    // A typed byte is a whole number: "2.5" is refused, not cut.
    bool ok = false;
    // Trimming allows blanks around the number, and toInt refuses "2.5".
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 255;
}
