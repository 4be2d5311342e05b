/*
 * Replaces every character below 0x20 with one blank, keeping the length unchanged.
 */
#include "app/shown_text.h"

QString shownText(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return text;
}
