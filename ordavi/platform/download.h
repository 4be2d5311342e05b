#pragma once

#include "platform/system_error.h"

#include <QString>
#include <optional>

// What a download left behind: the stored file, or why nothing was stored.
struct DownloadResult
{
    bool ok = false;
    QString path;                           // the stored file, or the file or folder the disk refused
    QString error;                          // the reason of a failure, in the network layer's words
    std::optional<SystemError> diskRefused; // set when the disk refused the file: why
    bool notAnArchive = false;              // the reply was complete but no ZIP archive
};

// Fetches the update archive at an http or https address into `folder` (created when missing),
// under the last segment of the address's path. The body goes into a temporary file beside the
// target, which replaces an older file of that name only after a complete reply with a 2xx status
// whose body is a ZIP archive: a failure, an empty body, a body shorter or longer than its
// Content-Length, a body that is no archive (a sign-in page of a network, a body without a length
// that stopped early), a silent server (no byte for `stallMs`) or a disk that refuses the file
// (full, read-only, no permission) leaves the folder as it was.
// User input waits meanwhile, as during any blocking call; windows still repaint.
DownloadResult downloadFile(const QString& address, const QString& folder, int stallMs = 60000);
