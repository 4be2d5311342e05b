#include "dialogs/vehicle/vehicle_values.h"

#include "app/context.h"
#include "formats/number_text.h"


int cvWhole(const Context& ctx, int cv)
{
    return wholeNumber(ctx.editor.cv_tabelle(cv, 2)).value_or(0);
}

std::optional<int> typedWholeNumber(const QString& text)
{
    // A typed number is whole: "2.5" or "12a" is no number, not cut to one.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
