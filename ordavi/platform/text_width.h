#pragma once

#include <QString>

class QWidget;

// The width of `text` in twips (1/1440 inch) in the widget's font at the widget's resolution.
int textWidthTwips(const QWidget& widget, const QString& text);
