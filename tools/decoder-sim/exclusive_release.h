#pragma once

#include <QByteArray>
#include <atomic>
#include <sys/types.h>

// A terminal's exclusive mode lasts until the terminal's last open file closes. On a real adapter
// that is the program's own port, so the mode goes with the program, killed or not; the simulator
// holds its end of the line open all along, and a killed program would leave the line refusing
// every user but the superuser. So the simulator watches the closes of its device: after one, when
// no program holds a lock on the device, no port of the program has it, and the mode is cleared.
class ExclusiveRelease
{
  public:
    ExclusiveRelease() = default;
    ~ExclusiveRelease();
    ExclusiveRelease(const ExclusiveRelease&) = delete;
    ExclusiveRelease& operator=(const ExclusiveRelease&) = delete;

    // Watches the closes of the device `path`; false when the system gives no watch.
    bool watch(const QByteArray& path);
    void stop();
    // Readable when a file of the device was closed; -1 while nothing is watched.
    int fd() const { return watch_; }
    // Takes the closes noted so far and clears the exclusive mode of `terminal` (the simulator's
    // own end) when no program holds a lock on the device.
    void releaseAfterClose(int terminal);
    // How many closes of the device were taken so far (two closes in a row that were not taken
    // between them may count as one).
    int closesTaken() const { return closesTaken_; }

  private:
    int watch_ = -1;
    std::atomic<int> closesTaken_ = 0;
    dev_t fileSystem_ = 0;
    ino_t inode_ = 0;
};
