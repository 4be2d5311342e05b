/*
 * Gives the step and brake lists' header line and recognises it, trailing ";" or not.
 */
#include "formats/step_list_header.h"

QString stepListHeader()
{
    return QStringLiteral("CV-Nummer;CV-Wert;CV-Text");
}

bool isStepListHeader(const QString& line)
{
    const QString header = stepListHeader();
    return line == header || line == header + QLatin1Char(';');
}
