#pragma once

#include "platform/system_error.h"

// For the platform's own code that calls the system directly, so that a failure keeps the
// system's cause.

// For calls that tell a failure by returning false: puts the cause of `errnoValue` into `*error`
// when the caller asked for it, and returns false.
bool failWith(SystemError* error, int errnoValue);

// Syncs what was written to a descriptor to the disk and closes it, also when the sync fails: 0,
// or the system's error number of the first of the two that failed.
int syncAndClose(int fd);
