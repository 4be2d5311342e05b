#include "dialogs/vehicle/blue_light.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/vehicle/cv_series.h"
#include "dialogs/vehicle/vehicle_values.h"
#include "formats/number_text.h"

#include <algorithm>
#include <cmath>

const std::array<BlueLightCvs, 4> kBlueLights{{
    {34, 35, 23, 76, 1, 254},
    {36, 37, 19, 70, 1, 254},
    {32, 33, 21, 78, 0, 255},
    {136, 137, 20, 75, 0, 255},
}};

namespace {

constexpr int kTick = 8; // ms per unit of the timing CVs

} // namespace

void BlueLight::load(int on, int off)
{
    timerEnabled_ = true;
    timerInterval_ = off * kTick;
    blue_ = true;
    setOnSlider(on);
    setOffSlider(off);
    rememberedOn_ = on;
    rememberedOff_ = off;
    setOnText(QString::number(on));
    offText_ = QString::number(off);
}

void BlueLight::setOnText(const QString& text)
{
    if (text == onText_)
        return;
    onText_ = text;
    onTimeRule();
}

void BlueLight::onTimeRule()
{
    if (onText_.isEmpty())
        return;
    const double value = leadingNumber(onText_);
    if (value == 0) {
        selectMode(BlueMode::AlwaysOff);
    } else if (value >= 255) {
        selectMode(BlueMode::AlwaysOn);
        setOnText(QStringLiteral("255"));
    } else {
        // The flashing value just typed or restored stands: the remembered on-time comes back
        // only when the option itself is chosen.
        enterMode(BlueMode::Flashing, false);
    }
    // Halves go to the even neighbour, as the rounding mode of the machine does by default.
    const double slider = std::nearbyint(leadingNumber(onText_));
    setOnSlider(int(std::clamp(slider, 0.0, 255.0)));
}

void BlueLight::selectMode(BlueMode mode)
{
    enterMode(mode, true);
}

void BlueLight::enterMode(BlueMode mode, bool rememberedOnTime)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    switch (mode) {
    case BlueMode::None:
        break;
    case BlueMode::Flashing:
        // The first blue phase lasts as long as the off-time; the alternation follows from there.
        timerEnabled_ = true;
        timerInterval_ = rememberedOff_ * kTick;
        blue_ = true;
        setOffSlider(rememberedOff_);
        if (rememberedOnTime) {
            setOnSlider(rememberedOn_);
            setOnText(QString::number(rememberedOn_));
        }
        break;
    case BlueMode::AlwaysOff:
        timerEnabled_ = false;
        setOnText(QStringLiteral("0"));
        setOnSlider(0);
        blue_ = false;
        break;
    case BlueMode::AlwaysOn:
        timerEnabled_ = false;
        setOnText(QStringLiteral("255"));
        setOnSlider(255);
        blue_ = true;
        break;
    }
}

void BlueLight::moveSlider(bool onTime, int position)
{
    if (onTime) {
        rememberedOn_ = position;
        setOnSlider(position);
        setOnText(QString::number(position));
    } else {
        rememberedOff_ = position;
        setOffSlider(position);
        offText_ = QString::number(position);
    }
}

void BlueLight::tick()
{
    timerEnabled_ = false;
    blue_ = !blue_;
    timerInterval_ = (blue_ ? onSlider_ : offSlider_) * kTick;
    timerEnabled_ = true;
}

void BlueLight::restore(int on, int off)
{
    setOnText(QString::number(on));
    setOnSlider(on);
    offText_ = QString::number(off);
    setOffSlider(off);
}

// A position outside the slider's range puts it at that end.
void BlueLight::setOnSlider(int position)
{
    onSlider_ = std::clamp(position, 0, 255);
}

void BlueLight::setOffSlider(int position)
{
    offSlider_ = std::clamp(position, cvs_.offMin, cvs_.offMax);
}

std::optional<int> blueLightValue(const QString& text)
{
    const std::optional<int> value = typedWholeNumber(text);
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return value;
}

std::optional<int> saveBlueLights(Context& ctx, MainControls& haupt,
                                  const QList<std::pair<int, QString>>& boxes, int successMessage)
{
    QList<std::pair<int, int>> writes;
    for (const auto& [cv, text] : boxes) {
        const std::optional<int> value = blueLightValue(text);
        if (!value) {
            // Eight boxes look alike: the message names the one refused and what it takes.
            showMessage(ctx, QStringLiteral("CV%1 ").arg(cv) + messageText(ctx, 957));
            return cv;
        }
        writes << std::pair{cv, *value};
    }
    // The writes show no completion message each; the series reports once at its end.
    ctx.link.serie_aktiv = true;
    CvSeries series(ctx, haupt);
    for (int i = 0; i < writes.size(); ++i) {
        if (i > 0)
            series.pause(0.1);
        series.write(writes[i].first, writes[i].second);
    }
    ctx.link.serie_aktiv = false;
    series.report(successMessage);
    return std::nullopt;
}
