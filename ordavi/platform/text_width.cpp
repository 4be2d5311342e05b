/*
 * Converts a text's pixel advance in the widget's font to twips: 96 pixels at 96 dpi give 1440.
 */
#include "platform/text_width.h"

#include <QFontMetricsF>
#include <QWidget>

int textWidthTwips(const QWidget& widget, const QString& text)
{
    const QFontMetricsF metrics(widget.font(), &widget);
    return qRound(metrics.horizontalAdvance(text) * 1440.0 / widget.logicalDpiX());
}
