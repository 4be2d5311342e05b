#pragma once

#include "platform/serial_port.h"

#include <QString>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// What a user's open met, by name, for a failure message: "opened" or the fault. (A PrintTo for
// the fault here would not reach the test files that print it without this header.)
inline std::string faultName(std::optional<SystemFault> fault)
{
    if (!fault)
        return "opened";
    switch (*fault) {
    case SystemFault::NotFound:
        return "NotFound";
    case SystemFault::NoPermission:
        return "NoPermission";
    case SystemFault::IsFolder:
        return "IsFolder";
    case SystemFault::DiskFull:
        return "DiskFull";
    case SystemFault::ReadOnly:
        return "ReadOnly";
    case SystemFault::InUse:
        return "InUse";
    case SystemFault::ExclusiveWithoutLock:
        return "ExclusiveWithoutLock";
    case SystemFault::NoPortChosen:
        return "NoPortChosen";
    case SystemFault::Other:
        return "Other";
    }
    return "fault " + std::to_string(int(*fault));
}

// Far above what a child that opens one port takes on a loaded machine: the bound only ends a wait
// for a child that never ends.
constexpr std::chrono::seconds kChildBound{30};

// Runs `body` in a child process and returns how the child ended: the code `body` returned, or 128
// plus the number of the signal that ended it; a child still running after kChildBound is killed
// (128 + SIGKILL), and one that cannot be waited for gives -1. The child ends through exit(), so that a
// coverage build writes the counts of what it ran; the output buffers were emptied before the fork, so it
// writes nothing of the parent's a second time. An exit handler that waits for a thread the fork did not copy
// would never end: the bound keeps the test program from waiting on it.
inline int runInChild(const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
        std::exit(body());
    const auto deadline = std::chrono::steady_clock::now() + kChildBound;
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            break;
        if (ended < 0 && errno != EINTR)
            return -1;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A terminal's exclusive mode refuses every open but the superuser's, and the tests run as root.
// What a user meets is seen in a child process that opens as the user nobody (when the test runs
// as root; otherwise it is a user already), on a device that every user may open. Only the
// effective user changes, and the child takes the superuser's rights back before it ends: a
// coverage build then writes its counts into files that only the superuser may write.
struct PortAsUser
{
    enum Outcome
    {
        Opened = 0,
        NoUser = 99,   // the child could not give up the superuser's rights, or take them back
        Refused = 100, // + the fault
    };

    static void letEveryUserOpen(const QString& device)
    {
        if (::geteuid() == 0)
            ::chmod(device.toLocal8Bit().constData(), 0666);
    }

    // Opens the program's port on `device` as a user: nullopt when it opens, else the fault.
    static std::optional<SystemFault> open(const QString& device)
    {
        const int outcome = runInChild([&] {
            const bool root = ::geteuid() == 0;
            if (root && ::seteuid(65534) != 0)
                return int(NoUser);
            SerialPort port;
            port.setDevice(device);
            SystemError error;
            const int opened = port.open(&error) ? int(Opened) : int(Refused) + int(error.fault);
            port.close();
            if (root && ::seteuid(0) != 0)
                return int(NoUser);
            return opened;
        });
        if (outcome == Opened)
            return std::nullopt;
        if (outcome < Refused) {
            ADD_FAILURE() << "the child that opens the port as a user ended with " << outcome;
            return SystemFault::Other;
        }
        return SystemFault(outcome - Refused);
    }
};
