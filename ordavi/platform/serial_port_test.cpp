// Why a terminal in exclusive mode refuses the port, as a user who is not the superuser reads it.
#include "platform/serial_port.h"
#include "tests/support/port_as_user.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The mode is set by a file of the device that stays open, as the far end of a line keeps it after
// the program that set it has gone; whether another program has the port depends on its lock.
TEST(SerialPortRefusal, BlamesAnotherProgramOnlyWhileOneHoldsTheLock)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    char name[128];
    ASSERT_TRUE(::grantpt(master) == 0 && ::unlockpt(master) == 0 &&
                ::ptsname_r(master, name, sizeof name) == 0);
    const QString device = QString::fromLocal8Bit(name);
    PortAsUser::letEveryUserOpen(device);
    const int kept = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(kept, 0);
    const std::optional<SystemFault> free = PortAsUser::open(device);
    EXPECT_EQ(free, std::nullopt) << "the free device refused the user: " << faultName(free);

    ASSERT_EQ(::ioctl(kept, TIOCEXCL), 0);
    const std::optional<SystemFault> exclusive = PortAsUser::open(device);
    EXPECT_EQ(exclusive, SystemFault::ExclusiveWithoutLock)
        << "exclusive, no lock held, the user met: " << faultName(exclusive);

    ASSERT_EQ(::flock(kept, LOCK_EX | LOCK_NB), 0);
    const std::optional<SystemFault> locked = PortAsUser::open(device);
    EXPECT_EQ(locked, SystemFault::InUse) << "exclusive and locked, the user met: " << faultName(locked);

    ::close(kept);
    ::close(master);
}

} // namespace
