/*
 * Supplies the program's title, its build-time version and the version line that joins caption 279
 * to it.
 */
#include "app/program_version.h"

#include "app/texts_by_number.h"

QString programTitle()
{
    return QStringLiteral("Ordavi");
}

QString programVersion()
{
    return QStringLiteral(ORDAVI_VERSION);
}

QString versionLine(const Context& ctx)
{
    return captionText(ctx, 279) + QStringLiteral(" ") + programVersion();
}
