#include "dialogs/vehicle/vehicle_values.h"

#include "app/context.h"
#include "formats/number_text.h"

#include <cmath>
#include <limits>

namespace {

int clampedInt(double value)
{
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

int cvWhole(const Context& ctx, int cv)
{
    return clampedInt(std::trunc(textNumber(ctx.editor.cv_tabelle(cv, 2)).value_or(0)));
}

std::optional<int> wholeNumber(const QString& text)
{
    const std::optional<double> value = textNumber(text);
    if (!value || *value != std::trunc(*value) || *value > std::numeric_limits<int>::max() ||
        *value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(*value);
}
