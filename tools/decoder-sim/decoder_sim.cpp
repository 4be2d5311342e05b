#include "tools/decoder-sim/decoder_sim.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = ModuleProtocol::Clock;

constexpr std::size_t kDeliveryBatch = 8;

// A byte on its way, with the moment it reaches the other end of the line.
struct TimedByte
{
    char byte;
    Clock::time_point at;
    bool afterPause = false; // the line paused before it: it starts a delivery of its own
};

QString systemError(const QString& what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

timespec timeUntil(Clock::time_point moment)
{
    const auto left = std::max(Clock::duration::zero(), moment - Clock::now());
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
}

} // namespace

DecoderSim::DecoderSim(const QByteArray& family) : protocol_(family) {}

DecoderSim::DecoderSim(Programmer) : protocol_("27"), programmer_(true) {}

DecoderSim::~DecoderSim()
{
    stop();
    closeFd(slave_);
}

bool DecoderSim::start(QString* errorText)
{
    if (thread_.joinable())
        return true;
    closeFd(slave_);
    const auto fail = [&](const QString& what) {
        if (errorText)
            *errorText = systemError(what);
        stop();
        return false;
    };
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        return fail(QStringLiteral("posix_openpt"));
    char name[128];
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 || ptsname_r(master_, name, sizeof name) != 0)
        return fail(QStringLiteral("pseudo-terminal"));
    if (fcntl(master_, F_SETFD, FD_CLOEXEC) != 0 || fcntl(master_, F_SETFL, O_NONBLOCK) != 0)
        return fail(QStringLiteral("pseudo-terminal"));
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        return fail(QString::fromLocal8Bit(name));
    // A fresh terminal echoes and edits lines; the module's line carries raw bytes from the start.
    termios tio{};
    if (tcgetattr(slave_, &tio) != 0)
        return fail(QString::fromLocal8Bit(name));
    cfmakeraw(&tio);
    if (tcsetattr(slave_, TCSANOW, &tio) != 0)
        return fail(QString::fromLocal8Bit(name));
    // Without a watch the line still serves; only a killed program's exclusive mode would stay.
    release_.watch(QByteArray(name));
    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail(QStringLiteral("pipe"));
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    devicePath_ = QString::fromLocal8Bit(name);
    stopping_ = false;
    thread_ = std::thread(&DecoderSim::serve, this);
    return true;
}

void DecoderSim::stop()
{
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake();
        thread_.join();
    }
    release_.stop();
    closeFd(wakeRead_);
    closeFd(wakeWrite_);
    // The line goes down and the device disappears, but the terminal's number stays taken while
    // the slave end is held: a test that opens the device again finds it gone instead of another
    // module that the system gave the freed number to, in this program or in another beside it.
    closeFd(master_);
    devicePath_.clear();
}

void DecoderSim::wake()
{
    const char byte = 0;
    while (::write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
    }
}

void DecoderSim::holdReplies()
{
    std::lock_guard lock(mutex_);
    repliesHeld_ = true;
}

void DecoderSim::releaseReplies()
{
    {
        std::lock_guard lock(mutex_);
        repliesHeld_ = false;
    }
    if (thread_.joinable())
        wake();
}

void DecoderSim::passHeldReplies()
{
    {
        std::lock_guard lock(mutex_);
        passHeld_ = true;
    }
    if (thread_.joinable())
        wake();
}

std::optional<LineProbe> DecoderSim::lineSettings() const
{
    return master_ >= 0 ? probeLine(slave_) : std::nullopt;
}

bool DecoderSim::heldExclusively() const
{
    int exclusive = 0;
    return master_ >= 0 && ::ioctl(slave_, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

void DecoderSim::serve()
{
    std::deque<TimedByte> incoming; // read from the terminal, still travelling to the module
    std::deque<TimedByte> outgoing; // replies waiting for their moment to leave
    QByteArray unsent;              // due, but the terminal has not taken them yet
    Clock::time_point inLineFree;
    Clock::time_point outLineFree;
    std::size_t passing = 0; // reply bytes that leave though replies are held

    for (;;) {
        Clock::time_point now = Clock::now();
        bool held = false;
        {
            std::lock_guard lock(mutex_);
            held = repliesHeld_;
            // Every reply taken so far is queued by now: the request was recorded with it.
            if (passHeld_)
                passing = outgoing.size();
            passHeld_ = false;
        }
        if (!held)
            passing = 0;
        while (!incoming.empty() && incoming.front().at <= now) {
            const TimedByte in = incoming.front();
            incoming.pop_front();
            std::lock_guard lock(mutex_);
            const ModuleProtocol::Reply reply =
                programmer_ ? adapter_.take(in.byte, in.at) : protocol_.take(in.byte, in.at);
            Clock::time_point at = std::max(in.at + reply.delay, outLineFree);
            for (qsizetype i = 0; i < reply.bytes.size(); ++i) {
                const bool pause = i > 0 && i == reply.splitAt;
                if (pause)
                    at += reply.splitPause;
                at += byteTime_;
                outgoing.push_back({reply.bytes[i], at, pause});
            }
            if (!reply.late.isEmpty())
                at += ModuleProtocol::lateByteDelay;
            for (const char byte : reply.late) {
                at += byteTime_;
                outgoing.push_back({byte, at});
            }
            if (!reply.bytes.isEmpty() || !reply.late.isEmpty())
                outLineFree = at;
        }
        while ((!held || passing > 0) && !outgoing.empty() && outgoing.front().at <= now) {
            unsent.append(outgoing.front().byte);
            outgoing.pop_front();
            if (held)
                --passing;
        }
        if (!unsent.isEmpty()) {
            const ssize_t n = ::write(master_, unsent.constData(), size_t(unsent.size()));
            if (n > 0)
                unsent.remove(0, n);
        }

        std::optional<Clock::time_point> next;
        if (!incoming.empty())
            next = incoming.front().at;
        if ((!held || passing > 0) && !outgoing.empty()) {
            // Like a USB adapter, hand reply bytes over in small batches rather than one by one:
            // the last byte still arrives on time, and the reader wakes a few times less.
            std::size_t batch = 1;
            while (batch < std::min(outgoing.size(), kDeliveryBatch) && !outgoing[batch].afterPause)
                ++batch;
            const auto batchEnd = outgoing[batch - 1].at;
            next = next ? std::min(*next, batchEnd) : batchEnd;
        }
        timespec wait{};
        if (next)
            wait = timeUntil(*next);
        pollfd fds[3] = {{wakeRead_, POLLIN, 0},
                         {master_, short(POLLIN | (unsent.isEmpty() ? 0 : POLLOUT)), 0},
                         {release_.fd(), POLLIN, 0}};
        if (ppoll(fds, 3, next ? &wait : nullptr, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents != 0) {
            char drained[16];
            while (::read(wakeRead_, drained, sizeof drained) > 0) {
            }
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            continue;
        }
        if (fds[2].revents != 0)
            release_.releaseAfterClose(slave_);
        if ((fds[1].revents & POLLIN) == 0) {
            if ((fds[1].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
                return;
            continue;
        }
        char chunk[4096];
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        now = Clock::now();
        std::chrono::nanoseconds byteTime;
        {
            std::lock_guard lock(mutex_);
            byteTime = byteTime_;
        }
        for (ssize_t i = 0; i < n; ++i) {
            inLineFree = byteTime.count() == 0 ? now : std::max(now, inLineFree) + byteTime;
            incoming.push_back({chunk[i], inLineFree});
        }
    }
}

void DecoderSim::setBaud(int baud)
{
    std::lock_guard lock(mutex_);
    byteTime_ = baud > 0 ? std::chrono::nanoseconds(10'000'000'000LL / baud) : std::chrono::nanoseconds(0);
}

void DecoderSim::setReplyDelay(std::chrono::milliseconds delay, const QByteArray& step)
{
    std::lock_guard lock(mutex_);
    protocol_.setReplyDelay(delay, step);
}

void DecoderSim::setFamily(const QByteArray& family)
{
    std::lock_guard lock(mutex_);
    protocol_.setFamily(family);
}

void DecoderSim::setImage(const QByteArray& image)
{
    std::lock_guard lock(mutex_);
    protocol_.setImage(image);
}

QByteArray DecoderSim::image() const
{
    std::lock_guard lock(mutex_);
    return protocol_.image();
}

void DecoderSim::setRam(const QByteArray& ram)
{
    std::lock_guard lock(mutex_);
    protocol_.setRam(ram);
}

void DecoderSim::setAdapterFault(const AdapterFault& fault)
{
    std::lock_guard lock(mutex_);
    adapter_.setFault(fault);
}

QByteArray DecoderSim::adapterEeprom() const
{
    std::lock_guard lock(mutex_);
    return adapter_.eeprom();
}

QList<QByteArray> DecoderSim::adapterFrames() const
{
    std::lock_guard lock(mutex_);
    return adapter_.frames();
}

void DecoderSim::setCvMap(ModuleProtocol::CvMap map)
{
    std::lock_guard lock(mutex_);
    protocol_.setCvMap(std::move(map));
}

void DecoderSim::setFault(const SimFault& fault)
{
    std::lock_guard lock(mutex_);
    protocol_.setFault(fault);
}

QByteArray DecoderSim::received() const
{
    std::lock_guard lock(mutex_);
    return protocol_.received();
}

QList<QByteArray> DecoderSim::requests() const
{
    std::lock_guard lock(mutex_);
    return protocol_.requests();
}

void DecoderSim::clearRecords()
{
    std::lock_guard lock(mutex_);
    protocol_.clearRecords();
    adapter_.clearRecords();
}
