#pragma once

#include <QString>

// Why the operating system refused a file or a device. The common causes are sorted out so that
// the program can say them in the user's language; the system's own words are kept for the rest.
enum class SystemFault
{
    NotFound,     // no such file, folder or device
    NoPermission, // the user may not open it
    IsFolder,     // a folder where a file was expected
    DiskFull,     // no space left (or the user's quota is used up)
    ReadOnly,     // the file system is mounted read-only
    InUse,        // another program holds the device
    // The device refuses every open but the superuser's (a terminal's exclusive mode), yet no
    // program holds its lock: the mode outlives a program that ended without closing the port
    // while another still has the device open, or a program that takes no lock holds it.
    ExclusiveWithoutLock,
    NoPortChosen, // no serial device has been chosen at all
    Other,        // any other cause: see the system's words
};

struct SystemError
{
    SystemFault fault = SystemFault::Other;
    QString words; // the system's description, in the system's language

    bool operator==(const SystemError&) const = default;
};

// The cause behind an errno value, with the system's words for it.
SystemError systemErrorOf(int errnoValue);
