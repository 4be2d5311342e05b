/*
 * Takes the part of a path after its last '/', or the whole path when it has none.
 */
#include "platform/file_name.h"

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
