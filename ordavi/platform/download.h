#pragma once

#include <QString>

// What a download left behind: the stored file, or why nothing was stored.
struct DownloadResult
{
    bool ok = false;
    QString path;  // the stored file
    QString error; // the reason of a failure, in the network layer's words
};

// Fetches the file at an http or https address into `folder` (created when missing), under the
// last segment of the address's path. The body goes into a temporary file beside the target,
// which replaces an older file of that name only after a complete reply with a 2xx status: a
// failure, an empty body, a body shorter or longer than its Content-Length, or a silent server (no
// byte for `stallMs`) leaves the folder as it was.
// User input waits meanwhile, as during any blocking call; windows still repaint.
DownloadResult downloadFile(const QString& address, const QString& folder, int stallMs = 60000);
