#pragma once

#include "platform/download.h"
#include "platform/zip_archive.h"

#include <QString>
#include <functional>

// The update download and the ZIP archives live in a module of their own beside the program,
// loaded at their first use: the network and archive libraries they bring in (Kerberos, proxy
// lookup, OpenSSL, compressors) would otherwise be loaded at every start.
struct UpdateModule
{
    DownloadResult (*downloadFile)(const QString& address, const QString& folder, int stallMs);
    ZipResult (*unzipArchive)(const QString& archive, const QString& targetFolder, qint64 limitBytes);
    ZipResult (*addFileToZip)(const QString& archive, const QString& file);
    ZipResult (*addFolderToZip)(const QString& archive, const QString& folder);
};

// The module's file, in the folder of the program.
inline constexpr char kUpdateModuleFile[] = "libordavi_update.so";
// The one function the module exports: its table of functions.
inline constexpr char kUpdateModuleEntry[] = "ordavi_update_module";

// The module's functions, loaded at the first call; nullptr when the module cannot be loaded,
// with the reason in `error`: not found, or the loader's words.
const UpdateModule* updateModule(SystemError* error);

// The functions of the module file at `path`, which stays loaded to the end; nullptr when it
// cannot be loaded, with the reason as updateModule() gives it.
const UpdateModule* loadUpdateModule(const QString& path, SystemError* error);

// Where the update commands take the module from: updateModule(), or in tests a module file of
// their own.
using UpdateModuleLoader = std::function<const UpdateModule*(SystemError*)>;
