/*
 * Keeps one temporary folder for the whole fuzz run, under /dev/shm when that folder exists and
 * under the system temp path otherwise, and puts every scratch file and the shared settings store
 * in it. IdentifiedState copies a FuzzDecoder's fields into the context's decoder and text state,
 * so a target starts as after identification. familyCode maps any selector byte onto its fixed
 * table by remainder.
 */
#include "tests/fuzz/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>

namespace {
QTemporaryDir& folder()
{
    // A function-local static: the folder is made on the first call and removed when the process
    // ends, and QTemporaryDir replaces XXXXXX with a unique suffix.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/ordavi-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/ordavi-fuzz-XXXXXX"));
    return dir;
}
} // namespace

QString scratchFolder()
{
    return folder().path();
}

QString writeScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = folder().filePath(name);
    QFile file(path);
    // A short write stops the run like a failed open, so no target ever reads a partial file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the scratch file %s", qPrintable(path));
    return path;
}

SettingsStore& scratchSettings()
{
    static SettingsStore settings(folder().filePath(QStringLiteral("settings.ini")));
    return settings;
}

IdentifiedState::IdentifiedState(const FuzzDecoder& decoder)
{
    ctx.decoder.decoder_typ = decoder.typ;
    ctx.decoder.firmware_nr = decoder.firmware;
    ctx.decoder.byte80_option = decoder.byte80;
    ctx.decoder.xt_unterversion = decoder.xtSubversion;
    ctx.texts.sprach_index = decoder.language;
}

void writeSupplements(std::initializer_list<QString> names, const QByteArray& bytes)
{
    for (const QString& name : names) {
        if (!name.isEmpty())
            writeScratchFile(name, bytes);
    }
}

int familyCode(std::uint8_t selector)
{
    // The families of the vehicle decoders (0 to 8), the trailer decoder (57), the XT module (80,
    // 81), and one code no decoder has.
    static constexpr std::array<int, 13> codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 57, 80, 81, 99};
    // Remainder over 13 entries: selector 12 gives 99, and selector 13 wraps to 0.
    return codes[selector % codes.size()];
}
