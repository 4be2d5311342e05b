/*
 * Exports, unmangled so dlsym finds it, the entry that returns a static table of this module's
 * functions.
 */
#include "platform/update_module.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const UpdateModule* ordavi_update_module()
{
    static const UpdateModule functions{&downloadFile, &unzipArchive, &addFileToZip, &addFolderToZip};
    return &functions;
}
