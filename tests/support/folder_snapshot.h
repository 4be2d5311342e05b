#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// Every file and folder below `folder`, hidden ones included, with the bytes of each file (a
// folder maps to "<dir>"), so that a test can tell that an operation left it byte-identical.
inline QMap<QString, QByteArray> folderSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> snapshot;
    const QDir base(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink()) {
            snapshot.insert(base.relativeFilePath(path), "<dir>");
            continue;
        }
        QFile file(path);
        snapshot.insert(base.relativeFilePath(path),
                        file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return snapshot;
}
