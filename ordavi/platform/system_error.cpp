/*
 * Maps an errno value to one of the program's fault kinds and pairs it with the system's own text
 * for that number.
 */
#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

namespace {
SystemFault faultOf(int errnoValue)
{
    // Several numbers share a kind, e.g. ENOTDIR reads as NotFound; any unlisted number falls to
    // Other.
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
        return SystemFault::NotFound;
    case EACCES:
    case EPERM:
        return SystemFault::NoPermission;
    case EISDIR:
        return SystemFault::IsFolder;
    case ENOSPC:
    case EDQUOT:
        return SystemFault::DiskFull;
    case EROFS:
        return SystemFault::ReadOnly;
    case EBUSY:
        return SystemFault::InUse;
    default:
        return SystemFault::Other;
    }
}
} // namespace

SystemError systemErrorOf(int errnoValue)
{
    return SystemError{faultOf(errnoValue), QString::fromLocal8Bit(std::strerror(errnoValue))};
}
