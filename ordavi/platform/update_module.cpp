#include "platform/update_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace {

struct LoadedModule
{
    const UpdateModule* functions = nullptr;
    QString error;
};

LoadedModule load()
{
    // Beside the program, whatever the library search path says; kept loaded to the end, as the
    // functions it hands out must stay valid.
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kUpdateModuleFile));
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    using Entry = const UpdateModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kUpdateModuleEntry));
    if (!entry)
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    return {entry(), {}};
}

} // namespace

const UpdateModule* updateModule(QString* error)
{
    static const LoadedModule loaded = load();
    if (!loaded.functions && error)
        *error = loaded.error;
    return loaded.functions;
}
