#include "platform/zip_archive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace {

struct ArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

ZipResult fail(ZipFailure failure, const QString& entry, const QString& detail = {})
{
    return {failure, entry, detail};
}

QString libraryError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// One entry as it will be unpacked: its path inside the target, split into folder names.
struct PlannedEntry
{
    zip_uint64_t index;
    QStringList parts;
    bool folder;
};

// The parts of an entry name, or none when the name would leave the target folder. Archives made
// on Windows may separate with backslashes; both count.
QStringList safeParts(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name[1] == QLatin1Char(':')))
        return {};
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return {};
        if (part != QLatin1String("."))
            parts << part;
    }
    return parts;
}

bool isSymbolicLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(mode_t(attributes >> 16));
}

ZipResult planEntries(zip_t* archive, qint64 limitBytes, QList<PlannedEntry>& plan)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            return fail(ZipFailure::Damaged, QString::number(i),
                        QString::fromLocal8Bit(zip_strerror(archive)));
        const QString name = QString::fromUtf8(stat.name);
        const QStringList parts = safeParts(name);
        if (parts.isEmpty() || isSymbolicLink(archive, zip_uint64_t(i)))
            return fail(ZipFailure::UnsafeEntry, name);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return fail(ZipFailure::Damaged, name, QStringLiteral("encrypted"));
        total += qint64(stat.size);
        if (stat.size > zip_uint64_t(limitBytes) || total > limitBytes)
            return fail(ZipFailure::TooLarge, name);
        plan.append({zip_uint64_t(i), parts, name.endsWith(QLatin1Char('/'))});
    }
    return {};
}

ZipResult unpackEntry(zip_t* archive, const PlannedEntry& entry, const QString& path)
{
    const QString name = entry.parts.join(QLatin1Char('/'));
    zip_stat_t stat;
    zip_stat_index(archive, entry.index, 0, &stat);
    Entry source(zip_fopen_index(archive, entry.index, 0));
    if (!source)
        return fail(ZipFailure::Damaged, name, QString::fromLocal8Bit(zip_strerror(archive)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(ZipFailure::WriteFailed, name, file.errorString());
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    zip_uint64_t done = 0;
    for (;;) {
        // The library checks the CRC when it reaches the end of the entry.
        const zip_int64_t n = zip_fread(source.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0)
            return fail(ZipFailure::Damaged, name, QString::fromLocal8Bit(zip_file_strerror(source.get())));
        if (n == 0)
            break;
        done += zip_uint64_t(n);
        if (done > stat.size)
            return fail(ZipFailure::Damaged, name, QStringLiteral("longer than declared"));
        if (file.write(buffer.constData(), n) != n)
            return fail(ZipFailure::WriteFailed, name, file.errorString());
    }
    if (done != stat.size)
        return fail(ZipFailure::Damaged, name, QStringLiteral("shorter than declared"));
    if (!file.flush())
        return fail(ZipFailure::WriteFailed, name, file.errorString());
    return {};
}

// Every folder on the way to `parts` inside the target must be a real folder (a link could lead
// out of it), and a file must not meet a folder of its name.
ZipResult checkDestination(const QString& target, const PlannedEntry& entry)
{
    QString path = target;
    for (qsizetype i = 0; i < entry.parts.size(); ++i) {
        path = QDir(path).filePath(entry.parts[i]);
        const QFileInfo info(path);
        const bool last = i == entry.parts.size() - 1;
        if (info.isSymLink() && !(last && !entry.folder))
            return fail(ZipFailure::UnsafeEntry, entry.parts.join(QLatin1Char('/')));
        if (!info.exists() || info.isSymLink())
            continue;
        if ((last && !entry.folder) ? info.isDir() : !info.isDir())
            return fail(ZipFailure::WriteFailed, entry.parts.join(QLatin1Char('/')),
                        QStringLiteral("a file and a folder of the same name"));
    }
    return {};
}

ZipResult openForWriting(const QString& archivePath, Archive& archive)
{
    int code = 0;
    archive.reset(zip_open(QFile::encodeName(archivePath).constData(), 0, &code));
    if (!archive)
        return fail(ZipFailure::NotAnArchive, archivePath, libraryError(code));
    return {};
}

ZipResult addEntry(zip_t* archive, const QString& file, const QString& name)
{
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
    if (!source ||
        zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        if (source)
            zip_source_free(source);
        return fail(ZipFailure::WriteFailed, file, QString::fromLocal8Bit(zip_strerror(archive)));
    }
    return {};
}

ZipResult closeArchive(Archive& archive, const QString& archivePath)
{
    if (zip_close(archive.get()) != 0)
        return fail(ZipFailure::WriteFailed, archivePath,
                    QString::fromLocal8Bit(zip_strerror(archive.get())));
    archive.release();
    return {};
}

} // namespace

ZipResult unzipArchive(const QString& archivePath, const QString& targetFolder, qint64 limitBytes)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        const bool none =
            code == ZIP_ER_NOZIP || code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ;
        return fail(none ? ZipFailure::NotAnArchive : ZipFailure::Damaged, archivePath, libraryError(code));
    }
    QList<PlannedEntry> plan;
    if (ZipResult planned = planEntries(archive.get(), limitBytes, plan); !planned.ok())
        return planned;

    if (!QDir().mkpath(targetFolder))
        return fail(ZipFailure::WriteFailed, targetFolder);
    // Beside the real folder, so that moving the entries in is a rename on the same disk.
    const QString target = QFileInfo(targetFolder).canonicalFilePath();
    for (const PlannedEntry& entry : plan) {
        if (ZipResult checked = checkDestination(target, entry); !checked.ok())
            return checked;
    }
    QTemporaryDir stage(QFileInfo(target).absolutePath() + QStringLiteral("/.ordavi-unzip-XXXXXX"));
    if (!stage.isValid())
        return fail(ZipFailure::WriteFailed, targetFolder, stage.errorString());
    for (const PlannedEntry& entry : plan) {
        const QString path = stage.filePath(entry.parts.join(QLatin1Char('/')));
        if (!QDir().mkpath(entry.folder ? path : QFileInfo(path).absolutePath()))
            return fail(ZipFailure::WriteFailed, entry.parts.join(QLatin1Char('/')));
        if (!entry.folder) {
            if (ZipResult unpacked = unpackEntry(archive.get(), entry, path); !unpacked.ok())
                return unpacked;
        }
    }

    for (const PlannedEntry& entry : plan) {
        const QString relative = entry.parts.join(QLatin1Char('/'));
        const QString destination = QDir(target).filePath(relative);
        if (!QDir().mkpath(entry.folder ? destination : QFileInfo(destination).absolutePath()))
            return fail(ZipFailure::WriteFailed, relative);
        if (entry.folder || !QFileInfo::exists(stage.filePath(relative)))
            continue; // a folder, or a file that a later entry of the same name already moved
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(stage.filePath(relative)).toStdString(),
                                QFile::encodeName(destination).toStdString(), error);
        if (error)
            return fail(ZipFailure::WriteFailed, relative, QString::fromStdString(error.message()));
    }
    return {};
}

ZipResult addFileToZip(const QString& archivePath, const QString& file)
{
    if (!QFileInfo(file).isFile())
        return fail(ZipFailure::WriteFailed, file, QStringLiteral("no such file"));
    Archive archive;
    if (ZipResult opened = openForWriting(archivePath, archive); !opened.ok())
        return opened;
    if (ZipResult added = addEntry(archive.get(), file, QFileInfo(file).fileName()); !added.ok())
        return added;
    return closeArchive(archive, archivePath);
}

ZipResult addFolderToZip(const QString& archivePath, const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return fail(ZipFailure::WriteFailed, folder, QStringLiteral("no such folder"));
    Archive archive;
    if (ZipResult opened = openForWriting(archivePath, archive); !opened.ok())
        return opened;
    const QDir base(folder);
    bool any = false;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = base.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (zip_dir_add(archive.get(), name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
                return fail(ZipFailure::WriteFailed, path,
                            QString::fromLocal8Bit(zip_strerror(archive.get())));
        } else if (ZipResult added = addEntry(archive.get(), path, name); !added.ok()) {
            return added;
        }
        any = true;
    }
    // The library deletes an archive that is closed without entries; an empty folder keeps the
    // empty archive as it is.
    if (!any)
        return {};
    return closeArchive(archive, archivePath);
}
