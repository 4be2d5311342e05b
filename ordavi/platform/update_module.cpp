/*
 * Loads the update module with dlopen and hands out its table of functions, either once for the
 * module beside the program or afresh for a given path. load() opens the library, looks up the
 * entry symbol and calls it. failed() turns the loader's message into a SystemError, which is
 * NotFound when no file exists at the path. The handle is never closed, so the table stays valid.
 */
#include "platform/update_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace {

struct LoadedModule
{
    const UpdateModule* functions = nullptr;
    SystemError error;
};

LoadedModule failed(const QString& path)
{
    const QString words = QString::fromLocal8Bit(dlerror());
    return {nullptr, {QFile::exists(path) ? SystemFault::Other : SystemFault::NotFound, words}};
}

LoadedModule load(const QString& path)
{
    // Kept loaded to the end, as the functions it hands out must stay valid.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return failed(path);
    using Entry = const UpdateModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kUpdateModuleEntry));
    if (!entry)
        return failed(path);
    return {entry(), {}};
}

} // namespace

const UpdateModule* updateModule(SystemError* error)
{
    // Beside the program, whatever the library search path says.
    static const LoadedModule loaded =
        load(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kUpdateModuleFile)));
    // The static is built at the first call only; a failed load is kept too, so later calls report
    // the same error without trying again.
    if (!loaded.functions && error)
        *error = loaded.error;
    return loaded.functions;
}

const UpdateModule* loadUpdateModule(const QString& path, SystemError* error)
{
    const LoadedModule loaded = load(path);
    if (!loaded.functions && error)
        *error = loaded.error;
    return loaded.functions;
}
