/*
 * Pads a left text with blanks, measured by the given width function, up to a twips column, then
 * appends the right text.
 */
#include "app/twips_padding.h"

QString padToColumn(const QString& left, const QString& right, const TwipsWidth& width, int column)
{
    QString text = left;
    int measured = width(text);
    // Padding stops as soon as the width reaches the column, so the result can end past it.
    while (measured < column) {
        const QString wider = text + QLatin1Char(' ');
        const int widerWidth = width(wider);
        if (widerWidth <= measured)
            break;
        text = wider;
        measured = widerWidth;
    }
    return text + right;
}
