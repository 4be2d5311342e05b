#pragma once

#include <QString>

// Whether any program holds a whole-file lock (flock) on the device, as the system's lock table
// lists it. Unlike taking the lock for a moment to see, asking disturbs no port that is being
// opened at the same time.
enum class DeviceLock
{
    Held,
    Free,
    Unknown, // the device or the lock table cannot be looked at
};

DeviceLock deviceLock(const QString& device);
