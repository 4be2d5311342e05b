/*
 * Resolves paths under the program folder, which is ORDAVI_PROGRAM_DIR when set and the
 * executable's folder otherwise. Every name lookup goes through childPath first. childPath turns a
 * name that could leave its folder into an empty path. findFileNoCase then prefers an exact match,
 * then a case-insensitive scan of the folder, and otherwise returns the path as given.
 * localFolderFor maps a drive-letter Windows path under the home folder.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString programFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("ORDAVI_PROGRAM_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QCoreApplication::applicationDirPath();
}

QString findFileNoCase(const QString& folder, const QString& name)
{
    const QString asGiven = childPath(folder, name);
    if (asGiven.isEmpty())
        return {};
    if (QFileInfo::exists(asGiven))
        return asGiven;
    const QDir dir(folder);
    // System entries are listed too, so special files can also be matched; when several entries
    // differ only in case, the first one in the listing wins.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    // No entry matched, so the path as given is returned and a caller can create the file there.
    return asGiven;
}

QString programFile(const QString& name)
{
    return findFileNoCase(programFolder(), name);
}

QString programSubfolder(const QString& name)
{
    const QString path = findFileNoCase(programFolder(), name);
    // An empty path means childPath refused the name, so nothing is created.
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

QString localFolderFor(const QString& windowsPath)
{
    QString rest = windowsPath;
    // Only a drive prefix is dropped: "C:\Ordavi\" becomes "\Ordavi\", then "/Ordavi/", then
    // "Ordavi/", and home/Ordavi after cleanPath.
    if (rest.size() >= 2 && rest[1] == QLatin1Char(':'))
        rest = rest.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The ".." check runs after the separators are unified, so "C:..\x" becomes "..\x", then
    // "../x", and is refused too.
    if (rest.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return {};
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return QDir::cleanPath(QDir::home().filePath(rest));
}

QString childPath(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return {};
    return QDir(folder).filePath(name);
}

QString withEnding(const QString& path, const QString& ending)
{
    return QFileInfo(path).fileName().contains(QLatin1Char('.')) ? path : path + ending;
}
